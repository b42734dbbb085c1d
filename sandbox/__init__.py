"""The local stand-in for the game's servers, and the sample world that it serves."""
