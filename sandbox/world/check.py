"""Checks rows against their declared fields, and follows every id and text key to the row that it names."""

from sandbox.world import schema


def faults(tables):
    """Yields one line for each thing that is wrong."""
    for table, rows in tables.items():
        if not rows:
            yield f"{table} is empty"
        for key, row in rows.items():
            yield from _record_faults(tables, table, row, f"{table}[{key!r}]")


def _record_faults(tables, record, values, place):
    for name, field in schema.RECORDS[record].items():
        for value in values[name] if field.is_array else [values[name]]:
            if field.type in schema.RECORDS:
                yield from _record_faults(tables, field.type, value, f"{place}.{name}")
            elif fault := _value_fault(tables, field, value):
                yield f"{place}.{name}: {value!r} {fault}"
    for names in schema.PARALLEL_ARRAYS:
        arrays = [values.get(name) for name in names]
        if all(isinstance(array, list) for array in arrays) and len(set(map(len, arrays))) > 1:
            yield f"{place}: {' and '.join(names)} differ in length"


def _value_fault(tables, field, value):
    if not _has_type(field.type, value):
        return f"is no {field.type}"
    targets = (schema.STRING_TABLE,) if field.type == "text" else field.targets
    if value and targets and not any(value in tables[target] for target in targets):
        return f"is not in {' or '.join(targets)}"
    return None


def _has_type(kind, value):
    if isinstance(value, bool):
        return False
    if kind in schema.INTEGER_RANGES:
        return isinstance(value, int) and int(value) in schema.INTEGER_RANGES[kind]
    return isinstance(value, (int, float) if kind == "real" else str)
