"""Draws the creeps and plants of Drenchford."""

from units import bars, blocker, charger, conditions, fighters, flower, leafy, palm, prince, puffer

for family in (fighters, charger, puffer, prince, flower, leafy, palm, blocker, conditions, bars):
    family.save_sheets()
