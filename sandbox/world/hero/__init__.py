"""What the hero grows: skills, auras, growth steps, pets and companions."""
