"""Drenchford's scenery, buildings, professor, HUD and menus."""

from valley import buildings, castle, menus, professor, scenery

for module in (buildings, castle, menus, professor, scenery):
    module.save()
