import tempfile
import unittest
from collections import Counter, defaultdict
from pathlib import Path
from xml.etree import ElementTree

from sandbox import world
from sandbox.wire.enums import ePOINT, eZONETYPE
from sandbox.wire.errors import ErrorCode
from sandbox.world import abilities, balance, check, strings
from sandbox.world.builder import Builder, Text
from sandbox.world.currencies import POINT_TYPE_BASE

TABLES = world.load()
ATLASES = Path(__file__).parents[2] / "resources" / "atlases"


class WorldTest(unittest.TestCase):
    def test_every_row_fits_its_fields_and_every_id_leads_to_a_row(self):
        self.assertEqual(list(check.faults(TABLES)), [])

    def test_the_check_finds_each_kind_of_fault(self):
        broken = Builder()
        broken.add("IG_item", 1, szItemName="unwritten", dwGradeMain=2**31, dwGradeSub=1.5)
        broken.add("IG_shop_package", 1, dwItem=[(1, 1), (2, 1)])
        broken.add("IG_ZoneMonster", 1, dwValue=[3])
        self.assertCountEqual(
            [fault for fault in check.faults(broken.finish()) if not fault.endswith("is empty")],
            [
                "IG_item[1].szItemName: 'unwritten' is not in IG_total_table_string",
                "IG_item[1].dwGradeMain: 2147483648 is no i32",
                "IG_item[1].dwGradeSub: 1.5 is no i32",
                "IG_shop_package[1].dwItem.Index: 2 is not in IG_item",
                "IG_ZoneMonster[1]: dwWaveMonster and dwValue differ in length",
            ],
        )
        self.assertRaises(KeyError, broken.add, "IG_item", 1)
        self.assertRaises(KeyError, broken.add, "IG_item", 2, misspelt=1)

    def test_every_picture_is_in_its_atlas(self):
        drawn = {
            (path.parent.name, sprite.get("name"))
            for path in ATLASES.glob("*/*.xml")
            for sprite in ElementTree.parse(path).iter("Sprite")
        }
        icons = {(row["szAtlasName"], row["szName"]) for row in TABLES["IG_icon"].values()}
        portraits = {("Profile", row["szImage"]) for row in TABLES["IG_Profile"].values()}
        self.assertEqual((icons | portraits) - drawn, set())

    def test_each_point_has_one_item(self):
        items = Counter(row["dwItemType"] - POINT_TYPE_BASE for row in TABLES["IG_item"].values())
        self.assertEqual([point for point in ePOINT if items[point] != 1], [ePOINT.LEVEL, ePOINT.TOTAL_POINT])

    def test_the_main_road_runs_through_every_stage_and_keeps_getting_harder(self):
        road = [TABLES["IG_zone"][balance.zone_id(1, 1)]]
        for _ in range(balance.CHAPTERS * balance.STAGES - 1):
            road.append(TABLES["IG_zone"][road[-1]["dwNextStage"]])
            self.assertGreater(road[-1]["fBalance"], road[-2]["fBalance"])
        self.assertEqual(road[-1]["dwNextStage"], 0)

    def test_every_zone_type_has_a_zone_with_a_place_to_start(self):
        zones = TABLES["IG_zone"].values()
        self.assertEqual(set(eZONETYPE) - {zone["dwZoneType"] for zone in zones}, {eZONETYPE.ZONETYPE_NONE})
        for wave in TABLES["IG_ZoneGroupRoot"].values():
            self.assertIn(min(wave["dwSummonGroup"]) // 100 * 100, TABLES["IG_ZoneGroup"])

    def test_a_composed_text_puts_its_parts_in_each_languages_order(self):
        beast, metal = Text("Wolf", "늑대", "狼"), Text("Iron", "철", "鉄")
        made = Text("{0} of {1}", "{1}의 {0}", "{1}の{0}").format(beast, metal)
        self.assertEqual(made, Text("Wolf of Iron", "철의 늑대", "鉄の狼"))
        built = Builder()
        built.text("T", made)
        self.assertEqual(built.tables["IG_total_table_string"]["T"]["languages"], list(made))
        # An ability's name takes a phrase before its words, and Japanese joins the words but sets a number apart.
        self.assertEqual(
            [abilities.text_of(member) for member in ("SUPER_CRITICAL_RATE", "BATTLE_CONJURANT_ATTACK_PERCENT_2")],
            [
                Text("Super Critical Rate", "슈퍼 치명타 확률", "スーパークリティカル率"),
                Text("Battle Conjurant Attack 2", "전투 환수 공격력 2", "戦闘幻獣攻撃力 2"),
            ],
        )


class TextsTest(unittest.TestCase):
    def parse(self, content):
        with tempfile.NamedTemporaryFile(suffix=".txt") as file:
            Path(file.name).write_text(content, encoding="utf-8")
            return strings.parse(Path(file.name))

    def test_the_file_format(self):
        self.assertEqual(
            self.parse('# Note\n\nA.b = <color=red>1\\n2\nA.b.ko = 하나\nC = " d "\nE =\n'),
            {"A.b": {"en": "<color=red>1\n2", "ko": "하나"}, "C": {"en": " d "}, "E": {"en": ""}},
        )
        for bad in ("no equals sign", "A = 1\nA = 2", "A.ja = translation of nothing"):
            self.assertRaises(ValueError, self.parse, bad)

    def test_files_that_share_a_key_agree_on_its_text(self):
        wordings = defaultdict(dict)
        for path in strings.TEXTS_FOLDER.glob("*.txt"):
            for key, languages in strings.parse(path).items():
                wordings[key][languages["en"]] = path.name
        self.assertEqual({key: found for key, found in wordings.items() if len(found) > 1}, {})

    def test_error_codes_have_a_message(self):
        unwritten = ErrorCode.__members__.keys() - TABLES["IG_total_table_string"].keys()
        self.assertEqual(unwritten, {"ERROR_HEARTBEAT_TIMEOUT"})


WINDOWS = Path(__file__).parents[2] / "resources" / "Datas" / "UI" / "ScriptPrefab" / "Window"


class ShopGoodsTest(unittest.TestCase):
    def test_a_shop_page_has_a_group_tab_for_each_group_of_its_goods_and_none_without_groups(self):
        pages = [
            include
            for name in ("InterShop2.xml", "InterSpecialShop2.xml")
            for include in ElementTree.parse(WINDOWS / name).iter("Include")
            if include.get("src") == "Datas/UI/Shop/UIShopView2"
        ]
        self.assertEqual(len(pages), 10)
        groups = defaultdict(set)
        for row in TABLES["IG_shop"].values():
            groups[row["dwShopType"]].add(row["dwShopGroup"] % 10)
        for page in pages:
            with self.subTest(page=page.get("name")):
                named = {tab for tab in (1, 2, 3) if page.get(f"group{tab}")}
                self.assertEqual(groups[int(page.get("shopType"))], named or {0})

    def test_packages_are_in_the_groups_that_the_popup_of_new_goods_names(self):
        packages = {row["dwShopGroup"] for row in TABLES["IG_shop"].values() if row["dwShopType"] == 1}
        self.assertEqual(packages, {11, 12})

    def test_a_costume_is_bought_once(self):
        costumes = [row for row in TABLES["IG_shop"].values() if row["dwShopType"] == 4]
        self.assertTrue(costumes)
        for row in costumes:
            self.assertEqual((row["dwTimeLimitType"], row["dwTimeLimit_Count"]), (1, 1), row["dwID"])
