"""The effects and the music of each game."""
