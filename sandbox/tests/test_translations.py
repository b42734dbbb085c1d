"""Every text of the string table has Korean and Japanese forms that keep what the English must pass on."""

import re
import types
import unittest
from collections import Counter, defaultdict

from sandbox import world
from sandbox.world import strings
from sandbox.world.builder import LANGUAGES, Builder
from sandbox.world.gear import items
from sandbox.world.schema import STRING_TABLE

TEXTS_FOLDER = "sandbox/texts/"

# What a translation must carry over unchanged: format items such as {1:#,0}, and rich-text tags.
FIXED_PARTS = re.compile(r"\{[^{}]*\}|</?[a-z]+(?:=[^<>]*)?>")

# Texts of the windows and names of the world's zones that name the same place.
SAME_NAMES = (
    ("UI_Dungeon_name1", "zone_1001"),
    ("UI_Dungeon_name2", "zone_2001"),
    ("UI_Dungeon_name3", "zone_3001"),
    ("UI_Dungeon_name4", "zone_4001"),
    ("UI_Dungeon_name5", "zone_5001"),
    ("UI_Dungeon_name6", "zone_6001"),
    ("IG_string_szText_467", "zone_23001"),
    ("UI_GuildDungeon", "zone_21001"),
    ("UI_PVP_string1", "zone_9001"),
)
FIRST_GRADE_TEXT = 40  # IG_string_szText_40 is the first grade's name.

GLOSSARY = strings.TEXTS_FOLDER / "glossary.md"
# A line of the glossary holds texts to its words when its English is a plain term, without a sense in brackets.
PLAIN_TERM = re.compile(r"[A-Za-z][A-Za-z' -]*")


def build(features):
    """Gives the world that these features build, and text key -> the file that wrote it."""
    files = {}
    for path in sorted(strings.TEXTS_FOLDER.glob("*.txt")):
        for key in strings.parse(path):
            files.setdefault(key, TEXTS_FOLDER + path.name)

    builder, sources = Builder(), {}
    for feature in features:
        before = set(builder.tables[STRING_TABLE])
        feature.build(builder)
        module = feature.__name__.replace(".", "/") + ".py"
        for key in builder.tables[STRING_TABLE].keys() - before:
            sources[key] = files.get(key, module)
    return builder, sources


def texts(builder):
    """Gives key -> language code -> text, for the rows that a player reads."""
    rows = builder.tables[STRING_TABLE].items()
    return {key: dict(zip(LANGUAGES, row["languages"])) for key, row in rows if not key.startswith("#")}


def untranslated(builder, sources):
    """Gives file -> the keys there that show the English in another language, each with those languages."""
    found = defaultdict(list)
    for key, languages in texts(builder).items():
        # A module may have put a translation into the row itself.
        codes = [code for code in builder.untranslated.get(key, ()) if languages[code] == languages["en"]]
        if codes:
            found[sources[key]].append(f"{key} ({', '.join(codes)})")
    return dict(found)


def misplaced(builder, sources):
    """Gives file -> the translations whose format items or tags differ from the English ones."""
    found = defaultdict(list)
    for key, languages in texts(builder).items():
        english = Counter(FIXED_PARTS.findall(languages["en"]))
        for code in LANGUAGES[1:]:
            if Counter(FIXED_PARTS.findall(languages[code])) != english:
                found[sources[key]].append(f"{key}.{code} = {languages[code]!r}")
    return dict(found)


def glossary(text):
    """Gives English -> (Korean, Japanese) for the lines of a glossary's table that hold texts to their words."""
    terms = {}
    for line in text.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) == 3 and cells[0] != "English" and PLAIN_TERM.fullmatch(cells[0]):
            terms[cells[0]] = tuple(cells[1:])
    return terms


def misnamed(builder, sources, terms):
    """Gives file -> the texts whose English has a term of the glossary while a translation lacks the term's word.

    A longer term covers the shorter ones within it ("Gold card" covers "Gold"), and a text that every language keeps
    alike, such as a brand, is no translation."""
    patterns = [
        (term, re.compile(rf"\b{re.escape(term)}(?:e?s)?\b", re.IGNORECASE), dict(zip(LANGUAGES[1:], words)))
        for term, words in sorted(terms.items(), key=lambda entry: -len(entry[0]))
    ]
    found = defaultdict(list)
    for key, languages in texts(builder).items():
        english = languages["en"]
        if len(set(languages.values())) == 1:
            continue
        for term, pattern, words in patterns:
            if pattern.search(english):
                english = pattern.sub("\0", english)
                codes = [code for code, word in words.items() if word not in languages[code]]
                if codes:
                    found[sources[key]].append(f"{key}: {term} ({', '.join(codes)})")
    return dict(found)


def report(found):
    return "".join(f"\n{file}: {len(keys)}\n    " + "\n    ".join(keys) for file, keys in sorted(found.items()))


class TranslationsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.builder, cls.sources = build(world.FEATURES)

    def assertNone(self, found, what):
        if found:
            self.fail(f"{what}, by the file that writes them:{report(found)}")

    def test_the_texts_folder_has_korean_and_japanese_for_every_text(self):
        found = untranslated(self.builder, self.sources)
        self.assertNone({file: keys for file, keys in found.items() if file.startswith(TEXTS_FOLDER)}, "Untranslated")

    def test_every_text_of_the_world_has_korean_and_japanese(self):
        self.assertNone(untranslated(self.builder, self.sources), "Untranslated")

    def test_translations_keep_the_format_items_and_tags_of_the_english(self):
        self.assertNone(misplaced(self.builder, self.sources), "Format items or tags differ from the English")

    def test_every_text_calls_a_thing_by_its_name_in_the_glossary(self):
        terms = glossary(GLOSSARY.read_text(encoding="utf-8"))
        self.assertNone(misnamed(self.builder, self.sources, terms), "Named otherwise than in texts/glossary.md")

    def test_a_window_and_the_world_name_a_place_alike(self):
        shown = texts(self.builder)
        self.assertEqual([(window, world) for window, world in SAME_NAMES if shown[window] != shown[world]], [])

    def test_an_items_name_says_its_grade_in_the_grades_own_word(self):
        shown = texts(self.builder)
        for grade, word in items.GRADE_WORDS.items():
            label = shown[f"IG_string_szText_{FIRST_GRADE_TEXT + grade - 1}"]
            with self.subTest(grade=grade):
                self.assertEqual((word.en, word.ko), (label["en"], label["ko"]))
                self.assertIn(word.ja, (label["ja"] + "の", label["ja"] + "な"))  # Japanese links it to the name.

    def test_the_checks_name_each_fault_under_its_file(self):
        def build_sample(builder):
            builder.text("A", "{0} of <color=red>{1:#,0}</color>", ko="{1:#,0}의 <color=red>{0}</color>", ja="{0}")
            builder.text("B", "OK", ja="OK")
            builder.text("C", "Twice")
            builder.tables[STRING_TABLE]["C"]["languages"][1] = "두 번"  # As a later module may translate it.

        sample = types.ModuleType("sandbox.world.sample")
        sample.build = build_sample
        builder, sources = build([sample])
        self.assertEqual(untranslated(builder, sources), {"sandbox/world/sample.py": ["B (ko)", "C (ja)"]})
        self.assertEqual(misplaced(builder, sources), {"sandbox/world/sample.py": ["A.ja = '{0}'"]})

    def test_the_glossary_check_takes_the_longest_term_and_skips_what_every_language_keeps(self):
        terms = glossary(
            "| English | 한국어 | 日本語 |\n|---|---|---|\n| Gold (the currency) | 골드 | ゴールド |\n"
            "| Gold | 골드 | ゴールド |\n| Gold card | 골드 카드 | 金カード |\n| MAX | 최대 | 最大 |"
        )
        self.assertEqual(list(terms), ["Gold", "Gold card", "MAX"])

        def build_sample(builder):
            builder.text("A", "Two gold cards", ko="골드 카드 2장", ja="金カード2枚")
            builder.text("B", "Gold +50%", ko="골드 +50%", ja="金 +50%")
            builder.text("C", "MAX", ko="MAX", ja="MAX")
            builder.text("D", "Goldsmith", ko="세공사", ja="金細工師")

        sample = types.ModuleType("sandbox.world.sample")
        sample.build = build_sample
        builder, sources = build([sample])
        self.assertEqual(misnamed(builder, sources, terms), {"sandbox/world/sample.py": ["B: Gold (ja)"]})
