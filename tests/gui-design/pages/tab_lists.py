"""The lists beside the seeds: one entry a line, its cells a tab apart; '#' lines and
blank lines aside."""


def entries(path):
    """(line number, cells) of each entry of the list; nothing without a path."""
    if not path:
        return
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                yield number, line.split("\t")
