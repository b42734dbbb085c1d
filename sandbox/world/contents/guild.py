"""Guild levels, the diamond lottery, ranking rewards and the guild boss."""

from sandbox.wire.enums import eZONETYPE
from sandbox.world.contents import zones
from sandbox.world.builder import Text
from sandbox.world.currencies import Currency
from sandbox.world.contents.monsters import GUILD_BOSS

MAX_LEVEL = 5
BOSS_ZONE = 22001
BOSS_STEPS = 12
RUBY_SHARE_ICON = 4000607
RANK_BANDS = ((1, 1), (2, 3), (4, 10))

BOSS_NAME = Text("Siege of the Titan", "타이탄 공성전", "タイタン攻城戦")
STEP = Text("Step {0}", "{0}단계", "{0}段階")


# The member rewards by last week's place: a bracket for each size of a guild's ranked members, up to its upper
# count; within one, the places of a band share their reward.
MEMBER_BRACKETS = (5, 10, 20)
MEMBER_BANDS = ((1, 1), (2, 2), (3, 3), (4, 7), (8, 20))


def _rewards(share):
    return [(Currency.DIAMOND, int(100 * share)), (Currency.GUILD_COIN, int(50 * share))]


def _add_member_rewards(world):
    for size in MEMBER_BRACKETS:
        for band, (first, last) in enumerate(MEMBER_BANDS):
            share = (len(MEMBER_BANDS) - band) * size / MEMBER_BRACKETS[-1]
            for rank in range(first, min(last, size) + 1):
                world.add(
                    "IG_Guild_PP_Reward",
                    size * 100 + rank,
                    dwRankJoinLimit=size,
                    dwGuild_PPRank=rank,
                    Reward=_rewards(share),
                )


def _add_boss(world):
    name = world.text(f"zone_{BOSS_ZONE}", BOSS_NAME)
    zones.add(
        world,
        BOSS_ZONE,
        0,
        boss=zones.boss_wave(GUILD_BOSS),
        dwZoneType=eZONETYPE.ZONETYPE_GUILD_BOSS,
        szZoneName=name,
        szScene="Zone_Arena",
        dwPlayTime=30,
    )
    for step in range(1, BOSS_STEPS + 1):
        thousands, digits = divmod(step + 3, 3)  # Each step takes ten times the damage, from 10,000.
        world.add(
            "IG_GuildBossStepReward",
            step,
            szDamageStep=world.text(f"guild_boss_step_{step}", STEP.format(step)),
            DamageStepMax=10**digits,
            dwStandardUnit=thousands,
            dwRewardItem=Currency.GUILD_COIN,
            dwRewardValue=10 * step,
            dwPenetrate=100,
            dwhit=100,
        )


def build(world):
    for level in range(1, MAX_LEVEL + 1):
        world.add(
            "IG_Guild",
            level,
            dwguildpeople=15 + 5 * level,
            dwguildLevelMax=1000 * level**2,
            dwguildAttendanceReward_1=Currency.GUILD_COIN,
            dwguildAttendanceCount_1=10 * level,
            dwguildAttendanceReward_2=Currency.DIAMOND,
            dwguildAttendanceCount_2=20 * level,
        )
    for key, (share, people, chance) in enumerate(((30, 1, 500), (10, 4, 2500), (2, 15, 7000)), 1):
        world.add("IG_Guild_DiamondPick", key, dwDiaGetRate=share, dwPickPeople=people, dwItemRate=chance)
    for band, (first, last) in enumerate(RANK_BANDS):
        rewards = _rewards(len(RANK_BANDS) - band)
        world.add("IG_Guild_Rank_Reward", band + 1, dwGuild_Rank1=first, dwGuild_Rank2=last, Reward=rewards)
    # Every guild ranked below the bands still gets something.
    world.add("IG_Guild_Rank_Reward", len(RANK_BANDS) + 1, dwGuild_Rank1=RANK_BANDS[-1][1] + 1, Reward=_rewards(0.5))
    _add_member_rewards(world)
    world.icon(RUBY_SHARE_ICON, "ruby")
    _add_boss(world)
