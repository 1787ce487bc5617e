"""The launcher, the balloons and the water of Drenchford."""
