"""What the auction trades in: the special abilities of figures, which buyers filter by, and which open with the
figure's enchant."""

from sandbox.world.gear.cards import FIGURES, card_id

SPECIAL_GROUP = 2  # The option group of cards, whose abilities a figure's special abilities roll from.
FIRST_GRADE = 4  # Figures below Heroic have none, and are not traded.
# The enchant levels at which a figure's two special abilities take effect.
OPENING_LEVELS = (0, 5)


def build(world):
    for block, *_ in FIGURES:
        for grade in range(FIRST_GRADE, 9):
            row = world.tables["IG_item_ability"].get(card_id(block, grade))
            if row is not None:
                row["SpAbility"] = [
                    {"dwRanID": SPECIAL_GROUP, "dwCondition": 0, "dwConditionLv": level} for level in OPENING_LEVELS
                ]
