# The localisation table is the sum of these files. Their check is part of the catalogue's.
ship(text/*.csv)
