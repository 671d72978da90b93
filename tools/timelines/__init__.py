"""The timeline tables, one module per subsystem; gen_timelines.py writes them out."""
