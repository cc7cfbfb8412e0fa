# cmake-format's settings for the project's CMake code, which the lint
# preset checks and the format target applies.
with section("parse"):
    # The project's own functions, with their keywords, so that their
    # arguments are laid out as a built-in command's are.
    additional_commands = {
        "consumer_test": {
            "pargs": 1,
            "kwargs": {"NEEDS": "*", "REQUIRES": "*", "ENVIRONMENT": "*",
                       "COMMAND": "*"},
        },
        "consumer_project": {
            "pargs": 2,
            "kwargs": {"OPTIONS": "*", "TEST": "*", "NEEDS": "*",
                       "REQUIRES": "*", "ENVIRONMENT": "*"},
        },
        "consumer_by_hand": {
            "pargs": 3,
            "kwargs": {"NEEDS": "*", "REQUIRES": "*"},
        },
        # Its level and the text, laid out as one run of words.
        "message": {"pargs": "+"},
        "capture": {
            "kwargs": {"INPUT": 1, "OUTPUT": 1, "COMMAND": "*"},
        },
    }

with section("format"):
    line_width = 80
    tab_size = 2
    dangle_parens = False
    # A call stays on few lines, its arguments filling each, before it is
    # broken one group a line.
    max_subgroups_hwrap = 6
    max_pargs_hwrap = 24
    max_lines_hwrap = 6
    max_rows_cmdline = 6

with section("markup"):
    # Comments are prose laid out by hand.
    enable_markup = False
