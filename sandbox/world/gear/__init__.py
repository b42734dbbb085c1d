"""What the hero carries: items, their options and grades, cards, relics, supplies and looks."""
