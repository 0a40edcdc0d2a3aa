# Runs the steps of a long script, some of them side by side. Sourced under `set -e`.

aside_titles=()
aside_ids=()
aside_logs=$(mktemp -d)

# Each aside is a process group, so that a failed or interrupted script can end all it has started.
end_asides() {
    local id
    for id in "${aside_ids[@]}"; do
        kill -- "-$id" 2>/dev/null || true
    done
    rm -rf "$aside_logs"
}
trap end_asides EXIT

heading() { printf '\n== %s (at %d s)\n' "$1" "$SECONDS"; }

# timed COMMAND...: runs it in a subshell, which keeps the time of other steps out of its figures.
timed() (
    TIMEFORMAT='-- %0R s; of a core, %0U s user and %0S s system'
    time "$@"
)

# step TITLE COMMAND...
step() {
    heading "$1"
    timed "${@:2}"
}

# aside TITLE COMMAND...: starts a step in the background. Its output waits for finish_asides.
aside() {
    set -m
    timed "${@:2}" </dev/null >"$aside_logs/${#aside_ids[@]}" 2>&1 &
    set +m
    aside_titles+=("$1")
    aside_ids+=($!)
}

# Waits for the asides, shows their output, and fails if any of them has.
finish_asides() {
    local index status failed=()
    for index in "${!aside_ids[@]}"; do
        wait "${aside_ids[index]}" && status=0 || status=$?
        heading "${aside_titles[index]}"
        cat "$aside_logs/$index"
        ((status == 0)) || failed+=("${aside_titles[index]}")
    done
    aside_ids=()
    ((${#failed[@]} == 0)) || { printf '\nFAILED: %s\n' "${failed[@]}" >&2 && return 1; }
}
