# Filtered noise with a moving filter and a loudness envelope (wind, whooshes,
# splashes, rumble). Writes sox "dat" text on stdout.
#
# Variables (breakpoint strings are "t:v t:v ..."):
#   dur    length in seconds          rate   sample rate (44100)
#   seed   random seed                norm   output peak (0 = raw)
#   color  white | pink | brown       mode   bp | lp | hp (state-variable filter)
#   fc     filter frequency in Hz (breakpoints)
#   q      filter resonance (breakpoints, 0.5 = gentle, 5 = whistly)
#   amp    loudness (breakpoints)     stages 1 or 2 filters in series

function svf(k, x, g, kk,    a1, a2, a3, v1, v2, v3) {
    a1 = 1 / (1 + g * (g + kk)); a2 = g * a1; a3 = g * a2
    v3 = x - IC2[k]
    v1 = a1 * IC1[k] + a2 * v3
    v2 = IC2[k] + a2 * IC1[k] + a3 * v3
    IC1[k] = 2 * v1 - IC1[k]
    IC2[k] = 2 * v2 - IC2[k]
    if (mode == "lp") return v2
    if (mode == "hp") return x - kk * v1 - v2
    return v1 * kk
}

BEGIN {
    PI = 3.141592653589793
    if (rate == "") rate = 44100
    if (norm == "") norm = 0.9
    if (seed == "") seed = 1
    if (color == "") color = "white"
    if (mode == "") mode = "bp"
    if (q == "") q = "0:0.7"
    if (amp == "") amp = "0:1"
    if (stages == "") stages = 1
    srand(seed)
    bp_init("fc", fc); bp_init("q", q); bp_init("amp", amp)
    n = int(dur * rate)
    b0 = b1 = b2 = b3 = b4 = b5 = b6 = 0; br = 0; peak = 0
    for (i = 0; i < n; i++) {
        t = i / rate
        w = wnoise()
        if (color == "pink") {
            # Paul Kellet's economy pink filter.
            b0 = 0.99886 * b0 + w * 0.0555179; b1 = 0.99332 * b1 + w * 0.0750759
            b2 = 0.96900 * b2 + w * 0.1538520; b3 = 0.86650 * b3 + w * 0.3104856
            b4 = 0.55000 * b4 + w * 0.5329522; b5 = -0.7616 * b5 - w * 0.0168980
            x = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.11
            b6 = w * 0.115926
        } else if (color == "brown") {
            br = (br + 0.02 * w) * 0.998
            x = br * 3.5
        } else x = w
        f = bp("fc", t)
        if (f > 0.45 * rate) f = 0.45 * rate
        if (f < 5) f = 5
        g = tan(PI * f / rate)
        kk = 1 / bp("q", t)
        y = svf(1, x, g, kk)
        if (stages > 1) y = svf(2, y, g, kk)
        y *= bp("amp", t)
        S[i] = y
        if (y > peak) peak = y
        if (-y > peak) peak = -y
    }
    gg = (norm > 0 && peak > 0) ? norm / peak : 1
    dat_header(rate)
    for (i = 0; i < n; i++) dat_sample(i, rate, S[i] * gg)
}
function tan(x) { return sin(x) / cos(x) }
