"""The sheets of Plexaro, one module each."""
