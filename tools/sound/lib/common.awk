# Shared helpers for the Cobblefield sound generators (mawk and gawk compatible).
#
# Breakpoint envelopes are written "time:value time:value ..." (seconds, value),
# evaluated with linear interpolation and held flat outside their range.
# Output is sox's text "dat" format: a two-line header, then "time value" lines.

function bp_init(name, str,    n, i, parts, kv) {
    n = split(str, parts, /[ \t]+/)
    BPN[name] = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "") continue
        split(parts[i], kv, ":")
        BPN[name]++
        BPT[name, BPN[name]] = kv[1] + 0
        BPV[name, BPN[name]] = kv[2] + 0
    }
    if (BPN[name] == 0) { BPN[name] = 1; BPT[name, 1] = 0; BPV[name, 1] = 0 }
    BPI[name] = 1
}

# Value of envelope `name` at time t. Calls must come with non-decreasing t
# (a cursor walks forward); bp_rewind resets it.
function bp(name, t,    i, n, t0, t1) {
    n = BPN[name]
    if (t <= BPT[name, 1]) return BPV[name, 1]
    if (t >= BPT[name, n]) return BPV[name, n]
    i = BPI[name]
    if (BPT[name, i] > t) i = 1
    while (i < n && BPT[name, i + 1] < t) i++
    BPI[name] = i
    t0 = BPT[name, i]; t1 = BPT[name, i + 1]
    if (t1 <= t0) return BPV[name, i + 1]
    return BPV[name, i] + (BPV[name, i + 1] - BPV[name, i]) * (t - t0) / (t1 - t0)
}

function bp_rewind(name) { BPI[name] = 1 }

function dat_header(rate) {
    printf "; Sample Rate %d\n; Channels 1\n", rate
}

function dat_sample(i, rate, v) {
    if (v > 1) v = 1
    if (v < -1) v = -1
    printf "%.7f %.6f\n", i / rate, v
}

# Uniform noise in [-1, 1).
function wnoise() { return 2 * rand() - 1 }

# Gaussian-ish noise (sum of three uniforms), unit-ish variance.
function gnoise() { return (rand() + rand() + rand() - 1.5) * 2 }
