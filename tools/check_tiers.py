"""Refuses includes that point against the direction of docs/architecture.md."""

import re
import sys
from pathlib import Path

TIERS = [
    "engine",
    "core",
    "tables protocol net ui flow",
    "battle growth inventory enhance economy modes quests social mine devtools patch",
    "app",
]
PLACES = {folder: (tier, rank) for tier, names in enumerate(TIERS) for rank, folder in enumerate(names.split())}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def fault(source, included):
    """What is wrong with one include, if anything. Both paths start at src/."""
    target = included.split("/")[0]
    if target not in PLACES or ".." in included.split("/"):
        return "write includes from src/"
    own_tier, own_rank = PLACES[source.parts[0]]
    tier, rank = PLACES[target]
    if tier > own_tier:
        return f"{target} is in a higher tier; declare a hook instead"
    if tier == own_tier and rank > own_rank and source.suffix == ".h":
        return f"a header may not include {target}, which comes later in its tier; forward-declare instead"
    return None


def faults(root):
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        source = path.relative_to(root)
        if source.parts[0] not in PLACES:
            yield f"{path}: {source.parts[0]} belongs to no tier"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (problem := fault(source, include[1])):
                yield f'{path}:{number}: "{include[1]}": {problem}'


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
