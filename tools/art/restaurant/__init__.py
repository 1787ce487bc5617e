"""The drawings of Tepanyo, the restaurant game."""
