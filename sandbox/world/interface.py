"""Rows that only dress the interface: frames, portraits, and which controls each kind of zone allows."""

from sandbox.world import schema
from sandbox.world.builder import Text

from sandbox.world.gear import items

from sandbox.world.hero import skills

SKILL_FRAME_BASE, ELEMENT_BASE = 40, 50

PORTRAIT, GUILD_FLAG, GUILD_EMBLEM = 1, 2, 3
PICTURES = {
    PORTRAIT: ("fencer", "elf", "guard", "mage", "ninja", "prince", "fox", "owl"),
    GUILD_FLAG: ("flag_red", "flag_blue", "flag_green", "flag_purple"),
    GUILD_EMBLEM: ("lion", "wolf", "eagle", "dragon"),
}

# Rows of IG_GameMode, by what they do to a control outside the field. Row 12 governs the skill quick slots.
SHOWN, HIDDEN, DISABLED = 1, 2, 3
GAME_MODES = {1: SHOWN, 2: HIDDEN, 3: DISABLED, 12: 0}
# Rows for the hub's controls that only some kinds of zone have.
CAN_LEAVE, HAS_FLOORS, HAS_REMATCH = 4, 5, 6
MATCHES = {"dwPvp_Stage", "dwRaid_Stage"}
SINGLE_FIGHTS = {"dwBreakthrough_Stage", "dwGuildBoss_Stage", "dwDungeon_Master", "dwUpGrade_Stage"}


def _add_frames(world):
    for grade in items.GRADES:
        world.icon(grade, f"item_frame_{grade}")
        world.icon(SKILL_FRAME_BASE + grade, f"skill_frame_{grade}")
    world.icon(ELEMENT_BASE, "element_none")
    for element, name in skills.ELEMENTS.items():
        world.icon(ELEMENT_BASE + element, f"element_{name.lower()}")


def build(world):
    _add_frames(world)
    for kind, sprites in PICTURES.items():
        for key, sprite in enumerate(sprites, (kind - 1) * 100 + 1):
            world.add("IG_Profile", key, dwImageType=kind, szImage=sprite, dwProvide=1)

    zone_kinds = list(schema.RECORDS["IG_GameMode"])[1:]
    for mode, elsewhere in GAME_MODES.items():
        world.add("IG_GameMode", mode, **dict.fromkeys(zone_kinds, elsewhere) | {"dwMain_Stage": SHOWN})
    dungeons = set(zone_kinds) - {"dwMain_Stage"} - MATCHES
    for mode, kinds in ((CAN_LEAVE, dungeons), (HAS_FLOORS, dungeons - SINGLE_FIGHTS), (HAS_REMATCH, MATCHES)):
        world.add("IG_GameMode", mode, **{kind: SHOWN if kind in kinds else HIDDEN for kind in zone_kinds})

    gift = Text("A gift for you", "선물이 도착했습니다", "プレゼントが届きました")
    world.add("IG_Post", 1, dwConditionDetail=1, szConditionDescription=world.text("post_1", gift))

    # Switched off: it only shows the form of a patch to a window.
    world.add(
        "IG_UIFix",
        1,
        file="InterInGame",
        type=0,
        target={"path": "Title", "assemblyName": "Zelqor", "typeName": "Text", "memberName": "text"},
        valueText="Hello",
    )
