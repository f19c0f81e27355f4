"""Modules both data generators share: the Debian source packages, the
packed star files and the name files they read."""
