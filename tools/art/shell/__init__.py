"""The front end's art."""
