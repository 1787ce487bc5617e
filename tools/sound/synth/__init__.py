"""Signals, instruments, scores and mastering: all that the sounds are made with."""
