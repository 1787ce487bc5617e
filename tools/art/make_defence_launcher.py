"""Draws Drenchford's launcher, its balloons and its water."""

from launcher import balloons, effects, machine

for family in (balloons, machine, effects):
    family.save_sheets()
