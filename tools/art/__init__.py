"""Art generator modules that gen_art.py calls for art families of their own."""
