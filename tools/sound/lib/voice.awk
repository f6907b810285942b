# Source-filter voice: a glottal pulse train with moving pitch through a cascade
# of four resonators with moving formants. Used for the farm animals and the
# crowd murmur. Writes sox "dat" text on stdout.
#
# Variables (awk -v NAME=VALUE), breakpoint strings are "t:v t:v ...":
#   dur     length in seconds                     rate    sample rate (44100)
#   seed    random seed                           norm    output peak (0 = raw)
#   f0      pitch in Hz (breakpoints)             amp     loudness 0..1 (breakpoints)
#   f1..f4  formant frequencies (breakpoints)     b1..b4  bandwidths in Hz (breakpoints)
#   asp     breath noise mixed into the source (breakpoints, 0..1)
#   jitter  random period variation (fraction)    shimmer random pulse loudness (fraction)
#   vibd    vibrato depth (fraction of f0)        vibf    vibrato rate in Hz
#   rough   loudness of every other pulse lowered by this fraction (growl)
#   oq      open quotient of the glottal pulse (0.3..0.8)
#   babble  1 = invent a talking voice: syllables, vowels and intonation from the seed;
#           f0 then gives the speaker's mean pitch (one value), amp the overall level.

function syllables(    t, s, d, v, base, p, pause, a) {
    # Vowel table: F1 F2 F3 of a, e, i, o, u, schwa.
    VF1[1] = 730; VF2[1] = 1250; VF3[1] = 2500
    VF1[2] = 530; VF2[2] = 1850; VF3[2] = 2500
    VF1[3] = 300; VF2[3] = 2250; VF3[3] = 2900
    VF1[4] = 520; VF2[4] = 920;  VF3[4] = 2400
    VF1[5] = 330; VF2[5] = 880;  VF3[5] = 2250
    VF1[6] = 500; VF2[6] = 1450; VF3[6] = 2500
    base = bp("f0", 0)
    a = bp("amp", 0)
    sf0 = "0:" base; samp = "0:0"; sF1 = "0:500"; sF2 = "0:1450"; sF3 = "0:2500"
    t = 0.02 + rand() * 0.3
    samp = samp " " t ":0"
    while (t < dur - 0.1) {
        d = 0.09 + rand() * 0.16
        v = 1 + int(rand() * 6)
        p = base * (0.85 + rand() * 0.35)
        sf0 = sf0 " " (t) ":" p " " (t + d) ":" (p * (0.9 + rand() * 0.15))
        samp = samp " " (t + 0.015) ":" (a * (0.5 + rand() * 0.5)) " " (t + d * 0.7) ":" (a * (0.4 + rand() * 0.4)) " " (t + d) ":" (a * 0.05)
        sF1 = sF1 " " (t + d * 0.3) ":" VF1[v] " " (t + d * 0.8) ":" VF1[v]
        sF2 = sF2 " " (t + d * 0.3) ":" VF2[v] " " (t + d * 0.8) ":" VF2[v]
        sF3 = sF3 " " (t + d * 0.3) ":" VF3[v] " " (t + d * 0.8) ":" VF3[v]
        t += d
        pause = rand()
        if (pause < 0.18) { t += 0.12 + rand() * 0.35; samp = samp " " t ":0" }
    }
    samp = samp " " dur ":0"
    bp_init("f0", sf0); bp_init("amp", samp)
    bp_init("f1", sF1); bp_init("f2", sF2); bp_init("f3", sF3)
}

function reson(k, x, F, B,    r, bb, cc, aa, y) {
    if (F > 0.45 * rate) F = 0.45 * rate
    r = exp(-PI * B / rate)
    bb = 2 * r * cos(2 * PI * F / rate)
    cc = -r * r
    aa = 1 - bb - cc
    y = aa * x + bb * Y1[k] + cc * Y2[k]
    Y2[k] = Y1[k]; Y1[k] = y
    return y
}

function pulse(p,    tp) {
    # Rosenberg glottal flow: rises over tp, falls to closure at oq.
    tp = oq * 0.62
    if (p < tp) return 0.5 * (1 - cos(PI * p / tp))
    if (p < oq) return cos(0.5 * PI * (p - tp) / (oq - tp))
    return 0
}

BEGIN {
    PI = 3.141592653589793
    if (rate == "") rate = 44100
    if (norm == "") norm = 0.9
    if (oq == "" || oq == 0) oq = 0.55
    if (seed == "") seed = 1
    srand(seed)
    if (b1 == "") b1 = "0:90"
    if (b2 == "") b2 = "0:110"
    if (b3 == "") b3 = "0:170"
    if (b4 == "") b4 = "0:250"
    if (f4 == "") f4 = "0:3500"
    if (f1 == "") f1 = "0:500"
    if (f2 == "") f2 = "0:1500"
    if (f3 == "") f3 = "0:2500"
    if (asp == "") asp = "0:0"
    bp_init("f0", f0); bp_init("amp", amp); bp_init("asp", asp)
    bp_init("f1", f1); bp_init("f2", f2); bp_init("f3", f3); bp_init("f4", f4)
    bp_init("b1", b1); bp_init("b2", b2); bp_init("b3", b3); bp_init("b4", b4)
    if (babble + 0 == 1) syllables()

    n = int(dur * rate)
    phase = 0; odd = 0; pamp = 1; jf = 1
    prevu = 0; lp = 0; peak = 0
    for (i = 0; i < n; i++) {
        t = i / rate
        f = bp("f0", t) * jf * (1 + vibd * sin(2 * PI * vibf * t))
        phase += f / rate
        if (phase >= 1) {
            phase -= 1
            odd = 1 - odd
            jf = 1 + jitter * gnoise()
            pamp = (1 + shimmer * gnoise()) * (odd ? (1 - rough) : 1)
        }
        u = pulse(phase) * pamp
        src = (u - prevu) * rate / 2000
        prevu = u
        a = bp("amp", t)
        src = src + bp("asp", t) * wnoise() * 0.6
        x = src * a
        x = reson(1, x, bp("f1", t), bp("b1", t))
        x = reson(2, x, bp("f2", t), bp("b2", t))
        x = reson(3, x, bp("f3", t), bp("b3", t))
        x = reson(4, x, bp("f4", t), bp("b4", t))
        # Gentle high-frequency lift so the cascade is not too dull.
        y = x - 0.7 * lp
        lp = x
        S[i] = y
        if (y > peak) peak = y
        if (-y > peak) peak = -y
    }
    g = (norm > 0 && peak > 0) ? norm / peak : 1
    dat_header(rate)
    for (i = 0; i < n; i++) dat_sample(i, rate, S[i] * g)
}
