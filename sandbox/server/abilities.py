"""A player's abilities: the base row, plus what the features' ability sources add."""

from fractions import Fraction

from sandbox.server import registry, tables
from sandbox.server.player import RATE_UNIT
from sandbox.wire.enums import eABILITY

BASE_ROW = 1
COUNT = int(eABILITY.TOTAL_ABILITY)


def _indexes(text):
    spans = [[int(bound) for bound in span.split("-")] for span in text.split()]
    return [index for span in spans for index in range(span[0], span[-1] + 1)]


# The abilities whose product is each final stat. A base value is a factor of its own product, too.
ATTACK_FACTORS = _indexes(
    "1 4 6-7 18-31 65 80-81 83 86 90 94 98-99 101-103 106 109-112 115-116 121 124 127 130-132 134 138 141 145 148 151"
    " 154 160 163 170 173-174 177-178 181 183-185 188 191 194 197 200-201 204-205 208 211-213 216 219 237 239 245 249"
    " 252 255-256 259-260"
)
HP_FACTORS = _indexes(
    "0 3 38-42 66 84 87 91 95 100 104 107 113 118-119 122 125 128 135 137 139 142 146 149 152 155 161 164 171 175 179"
    " 186 189 192 195 198 206 209 214 217 220 235 240 243 246 250 253 257 261"
)
DEFENCE_FACTORS = _indexes(
    "2 5 32-37 67 82 85 88 92 96-97 105 108 114 117 120 123 126 129 136 140 143-144 147 150 153 156 162 165 172 176"
    " 180 182 187 190 193 196 199 207 210 215 218 221 238 241 244 247 251 254 258 262"
)


def by_system(player):
    """Gives system -> what it adds to each ability."""
    systems = {}
    for system, source in registry.ABILITY_SOURCES:
        values = systems.setdefault(system, [0] * COUNT)
        for ability_id, value in source(player):
            if 1 <= ability_id <= COUNT:
                values[ability_id - 1] += int(value)
    return systems


def totals(player):
    """Gives llAbility."""
    base = map(int, tables.row("IG_player_ability", BASE_ROW)["info"])
    return [sum(values) for values in zip(base, *by_system(player).values())]


def final_stats(values):
    """Gives LastAbility."""

    def scaled(start, indexes):
        for index in indexes:
            if values[index] != RATE_UNIT:
                start *= Fraction(values[index], RATE_UNIT)
        return start

    attack = scaled(values[eABILITY.ATTACK], ATTACK_FACTORS)
    critical = scaled(attack, [eABILITY.CRITICAL_DAMAGE])
    super_critical = scaled(critical, [eABILITY.SUPER_CRITICAL_DAMAGE])
    hyper_critical = scaled(super_critical, [eABILITY.HIPER_CRITICAL_DAMAGE])
    health = scaled(values[eABILITY.HP], HP_FACTORS)
    defence = scaled(values[eABILITY.DEFENCE], DEFENCE_FACTORS)
    return [str(max(int(stat), 0)) for stat in (attack, critical, super_critical, hyper_critical, health, defence)]


def _share(value, recommended):
    return min(value / recommended, 1.0) if recommended > 0 else 1.0


def block(player):
    """Gives the members of the ability block, for the zone that the player is in."""
    values = totals(player)
    stats = final_stats(values)
    penetration, hit = tables.row("IG_zone", player.record["nZone"])["Recommendations"][:2]
    return {
        "llAbility": values,
        "LastAbility": stats,
        "DungeonMasterLastAbility": stats,
        "fPenetRate": _share(values[eABILITY.PENETRATION], penetration),
        "fHitRate": _share(values[eABILITY.HIT], hit),
    }


def user_data(player):
    """Gives the whole player record as the client gets it."""
    return player.record | block(player)
