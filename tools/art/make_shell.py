"""The front end's pictures: the brand, the games' stages and icons, badges and illustrations."""

from sheet import Sheet
from shell import brand, games, illustrations

sheet = Sheet("shell/art")
for module in (brand, games, illustrations):
    module.add_to(sheet)
    sheet.new_row()
sheet.save()
