"""Rows that only dress the interface: frames, portraits, and which controls each kind of zone allows."""

from sandbox.world import balance, schema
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

# Portraits that are shown locked in the picker and can't be chosen (`dwProvide` 1).
LOCKED = 1
LOCKED_PORTRAITS = ("prince", "owl")

# Mail that waits for a zone: post row -> (chapter, stage). The first is a little beyond a new player, the second a
# little beyond the mid-game player (sandbox/server/rules/mail.py).
MAIL_POSTS = {2: (1, 5), 3: (2, 26)}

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


def _add_posts(world):
    for key, (chapter, stage) in MAIL_POSTS.items():
        condition = Text(
            "Clear stage {0}-{1} to claim this.", "스테이지 {0}-{1} 클리어 시 받을 수 있습니다.", "ステージ{0}-{1}クリアで受け取れます。"
        ).format(chapter, stage)
        world.add(
            "IG_Post",
            key,
            dwConditionDetail=balance.zone_id(chapter, stage),
            szConditionDescription=world.text(f"post_{key}", condition),
        )


def build(world):
    _add_frames(world)
    for kind, sprites in PICTURES.items():
        for key, sprite in enumerate(sprites, (kind - 1) * 100 + 1):
            provide = LOCKED if kind == PORTRAIT and sprite in LOCKED_PORTRAITS else 0
            world.add("IG_Profile", key, dwImageType=kind, szImage=sprite, dwProvide=provide)

    zone_kinds = list(schema.RECORDS["IG_GameMode"])[1:]
    for mode, elsewhere in GAME_MODES.items():
        world.add("IG_GameMode", mode, **dict.fromkeys(zone_kinds, elsewhere) | {"dwMain_Stage": SHOWN})
    dungeons = set(zone_kinds) - {"dwMain_Stage"} - MATCHES
    for mode, kinds in ((CAN_LEAVE, dungeons), (HAS_FLOORS, dungeons - SINGLE_FIGHTS), (HAS_REMATCH, MATCHES)):
        world.add("IG_GameMode", mode, **{kind: SHOWN if kind in kinds else HIDDEN for kind in zone_kinds})

    gift = Text("A gift for you", "선물이 도착했습니다", "プレゼントが届きました")
    world.add("IG_Post", 1, dwConditionDetail=1, szConditionDescription=world.text("post_1", gift))
    _add_posts(world)

    # Switched off: it only shows the form of a patch to a window.
    world.add(
        "IG_UIFix",
        1,
        file="InterInGame",
        type=0,
        target={"path": "Title", "assemblyName": "Zelqor", "typeName": "Text", "memberName": "text"},
        valueText="Hello",
    )
