"""What the feature modules write their rows into."""

from typing import NamedTuple

from sandbox.world import schema

LANGUAGES = ("en", "ko", "ja")


class Text(NamedTuple):
    """A text in each language, in the order of LANGUAGES."""

    en: str
    ko: str
    ja: str

    def format(self, *parts):
        """Fills in each language's form with that language's form of each part. A part that is no Text stays as is.

        Each language orders the parts by its own form: `Text("{0} of {1}", "{1}의 {0}", "{1}の{0}")`.
        """
        return Text(*(form.format(*(_in(part, index) for part in parts)) for index, form in enumerate(self)))


def _in(part, index):
    return part[index] if isinstance(part, Text) else part


def texts(translations):
    """Gives English -> Text, from a table of English -> (Korean, Japanese)."""
    return {english: Text(english, *forms) for english, forms in translations.items()}


class Builder:
    def __init__(self):
        self.tables = {name: {} for name in schema.TABLES}
        # Text key -> the languages that were given no translation, and so show the English.
        self.untranslated = {}

    def add(self, table, key, **fields):
        """Adds a row and gives its key. An entry record may be written as a tuple of its leading fields."""
        if key in self.tables[table]:
            raise KeyError(f"{table} has two rows {key!r}")
        self.tables[table][key] = schema.complete(table, {schema.key_field(table): key, **fields})
        return key

    def text(self, key, english, **translations):
        """Adds a text and gives its key. A Text brings every language; otherwise one without a translation shows the
        English."""
        if isinstance(english, Text):
            english, translations = english.en, english._asdict()
        if unknown := translations.keys() - set(LANGUAGES):
            raise KeyError(f"text {key!r} has an unknown language {', '.join(sorted(unknown))}")
        if missing := [code for code in LANGUAGES[1:] if code not in translations]:
            self.untranslated[key] = missing
        return self.add(schema.STRING_TABLE, key, languages=[translations.get(code, english) for code in LANGUAGES])

    def icon(self, key, sprite, atlas="Icons"):
        """Adds an icon, a sprite of one of the atlases in resources/atlases/, and gives its id."""
        return self.add("IG_icon", key, szAtlasName=atlas, szName=sprite)

    def finish(self):
        return {name: dict(sorted(rows.items())) for name, rows in self.tables.items()}
