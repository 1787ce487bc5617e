"""The creeps and plants of Drenchford. Drawings have their origin at the feet, so up is negative."""
