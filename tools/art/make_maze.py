"""Draws the art of Plexaro, the tile maze."""

from maze import backdrop, blockers, hud, robots, tiles

for sheet_module in (backdrop, blockers, hud, robots, tiles):
    sheet_module.draw().save()
