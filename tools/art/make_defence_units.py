"""Draws the creeps and plants of Drenchford."""

from units import blocker, charger, conditions, fighters, flower, leafy, palm, prince, puffer

for family in (fighters, charger, puffer, prince, flower, leafy, palm, blocker, conditions):
    family.save_sheets()
