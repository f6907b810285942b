# Event renderer: reads one event per line on stdin and mixes them into one
# mono buffer, written as sox "dat" text. Times and lengths are in seconds.
#
#   bell   T F LEN AMP DECAY [RATIO:GAIN:DECAYSCALE ...]  struck tone, exponential decay;
#                         partials default to a glassy bell set
#   chirp  T LEN F0 FMID F1 AMP [MIDPOS [FMRATE FMDEPTH]] bird-like whistle with pitch glide
#   bubble T LEN F0 F1 AMP                                rising "bloop" of a bubble
#   tick   T F DECAY AMP NOISE                            ratchet/clock tick: ringing click
#   thump  T F0 F1 LEN AMP                                falling low thump
#   tone   T LEN F AMP ATTACK RELEASE [WAVE]              sustained tone, WAVE sine|tri|square
# Lines starting with "#" and empty lines are ignored.
# Variables: rate (44100), dur (length; default: end of the last event), norm (peak, 0 = raw), seed.

function addbell(T, F, LEN, AMP, DEC, nparts,    i, j, s0, n, t, env, v, k) {
    s0 = int(T * rate); n = int(LEN * rate)
    for (k = 1; k <= nparts; k++) PH[k] = rand() * 2 * PI
    for (i = 0; i < n; i++) {
        t = i / rate
        v = 0
        for (k = 1; k <= nparts; k++) {
            if (F * PR[k] > 0.45 * rate) continue
            v += PG[k] * exp(-t / (DEC * PD[k])) * sin(2 * PI * F * PR[k] * t + PH[k])
        }
        env = (t < 0.0015) ? t / 0.0015 : 1
        if (LEN - t < 0.01) env *= (LEN - t) / 0.01
        S[s0 + i] += AMP * env * v
    }
    if (s0 + n > N) N = s0 + n
}

function addchirp(T, LEN, F0, FM, F1, AMP, MP, FMR, FMD,    i, s0, n, t, x, f, ph, env) {
    s0 = int(T * rate); n = int(LEN * rate); ph = 0
    if (MP <= 0 || MP >= 1) MP = 0.5
    for (i = 0; i < n; i++) {
        t = i / rate; x = t / LEN
        f = (x < MP) ? F0 + (FM - F0) * (x / MP) : FM + (F1 - FM) * ((x - MP) / (1 - MP))
        f = f * (1 + FMD * sin(2 * PI * FMR * t))
        ph += 2 * PI * f / rate
        env = sin(PI * x); env = env * env
        S[s0 + i] += AMP * env * (sin(ph) + 0.12 * sin(2 * ph))
    }
    if (s0 + n > N) N = s0 + n
}

function addbubble(T, LEN, F0, F1, AMP,    i, s0, n, t, f, ph, env) {
    s0 = int(T * rate); n = int(LEN * rate); ph = 0
    for (i = 0; i < n; i++) {
        t = i / rate
        f = F0 * exp(log(F1 / F0) * t / LEN)
        ph += 2 * PI * f / rate
        env = (t < 0.003) ? t / 0.003 : exp(-(t - 0.003) / (LEN * 0.35))
        S[s0 + i] += AMP * env * sin(ph)
    }
    if (s0 + n > N) N = s0 + n
}

function addtick(T, F, DEC, AMP, NZ,    i, s0, n, t, v, r, bb, cc, y1, y2, y, x) {
    s0 = int(T * rate); n = int((DEC * 7 + 0.004) * rate)
    r = exp(-1 / (DEC * rate)); bb = 2 * r * cos(2 * PI * F / rate); cc = -r * r
    y1 = 0; y2 = 0
    for (i = 0; i < n; i++) {
        t = i / rate
        x = (t < 0.0012) ? (1 - t / 0.0012) * (NZ * wnoise() + (1 - NZ) * (i == 0 ? 8 : 0)) : 0
        y = x * (1 - r) + bb * y1 + cc * y2
        y2 = y1; y1 = y
        v = y * 6 + ((t < 0.003) ? NZ * 0.3 * wnoise() * (1 - t / 0.003) : 0)
        S[s0 + i] += AMP * v
    }
    if (s0 + n > N) N = s0 + n
}

function addthump(T, F0, F1, LEN, AMP,    i, s0, n, t, f, ph, env) {
    s0 = int(T * rate); n = int(LEN * rate); ph = 0
    for (i = 0; i < n; i++) {
        t = i / rate
        f = F0 * exp(log(F1 / F0) * t / LEN)
        ph += 2 * PI * f / rate
        env = (t < 0.002) ? t / 0.002 : exp(-(t - 0.002) / (LEN * 0.3))
        S[s0 + i] += AMP * env * sin(ph)
    }
    if (s0 + n > N) N = s0 + n
}

function addtone(T, LEN, F, AMP, ATT, REL, W,    i, s0, n, t, p, v, env) {
    s0 = int(T * rate); n = int(LEN * rate)
    if (ATT < 0.001) ATT = 0.001
    if (REL < 0.001) REL = 0.001
    for (i = 0; i < n; i++) {
        t = i / rate
        p = F * t; p = p - int(p)
        if (W == "tri") v = (p < 0.5) ? 4 * p - 1 : 3 - 4 * p
        else if (W == "square") v = ((p < 0.5) ? 0.6 : -0.6) * 0.7 + 0.3 * sin(2 * PI * p)
        else v = sin(2 * PI * p)
        env = 1
        if (t < ATT) env = t / ATT
        if (LEN - t < REL) env *= (LEN - t) / REL
        S[s0 + i] += AMP * env * v
    }
    if (s0 + n > N) N = s0 + n
}

BEGIN {
    PI = 3.141592653589793
    if (rate == "") rate = 44100
    if (norm == "") norm = 0.9
    if (seed == "") seed = 1
    srand(seed)
    N = 0
}

/^[ \t]*(#|$)/ { next }

$1 == "bell" {
    np = 0
    if (NF > 6) {
        for (j = 7; j <= NF; j++) {
            split($j, q, ":"); np++
            PR[np] = q[1] + 0; PG[np] = q[2] + 0; PD[np] = (q[3] == "") ? 1 : q[3] + 0
        }
    } else {
        # Glassy bell: slightly inharmonic, upper partials die first.
        np = 5
        PR[1] = 1;    PG[1] = 1;    PD[1] = 1
        PR[2] = 2.01; PG[2] = 0.45; PD[2] = 0.6
        PR[3] = 2.76; PG[3] = 0.35; PD[3] = 0.45
        PR[4] = 5.40; PG[4] = 0.18; PD[4] = 0.25
        PR[5] = 8.93; PG[5] = 0.08; PD[5] = 0.15
    }
    addbell($2, $3, $4, $5, $6, np)
    next
}
$1 == "chirp"  { addchirp($2, $3, $4, $5, $6, $7, $8 + 0, $9 + 0, $10 + 0); next }
$1 == "bubble" { addbubble($2, $3, $4, $5, $6); next }
$1 == "tick"   { addtick($2, $3, $4, $5, $6); next }
$1 == "thump"  { addthump($2, $3, $4, $5, $6); next }
$1 == "tone"   { addtone($2, $3, $4, $5, $6, $7, $8); next }
{ print "tone.awk: unknown event: " $0 > "/dev/stderr"; bad = 1 }

END {
    if (bad) exit 1
    if (dur != "") N = int(dur * rate)
    peak = 0
    for (i = 0; i < N; i++) { v = S[i] + 0; if (v > peak) peak = v; if (-v > peak) peak = -v }
    g = (norm > 0 && peak > 0) ? norm / peak : 1
    dat_header(rate)
    for (i = 0; i < N; i++) dat_sample(i, rate, (S[i] + 0) * g)
}
