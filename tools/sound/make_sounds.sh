#!/usr/bin/env bash
# Rebuilds every Cobblefield sound clip and music track into assets/Sounds/
# and writes assets/Sounds/Clips.xml (clip name -> resource path).
#
#   tools/sound/make_sounds.sh            build everything
#   tools/sound/make_sounds.sh FILE...    rebuild only these clips (e.g. click_1 nhac_menu)
#   tools/sound/make_sounds.sh --list     print the clip table
#   tools/sound/make_sounds.sh --check    check the committed files (no rebuild)
#
# Needs (Debian): apt-get install sox libsox-fmt-base abcmidi fluidsynth fluid-soundfont-gm
# Effects are synthesised with sox (helped by the small awk generators in lib/);
# music is our own ABC sheets in music/, rendered by abc2midi + fluidsynth with
# the FluidR3_GM soundfont. Output: OGG Vorbis, 44.1 kHz.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
OUT="$ROOT/assets/Sounds"
LIB="$HERE/lib"
MUSIC="$HERE/music"
SF2="${SF2:-/usr/share/sounds/sf2/FluidR3_GM.sf2}"
RATE=44100
FX_PEAK=-6      # dBFS peak of effects
MUSIC_RMS=-20   # dBFS RMS of music (both channels mixed): every track is as loud as the others
MUSIC_PEAK_MAX=-1 # dBFS: the loudest sample of a levelled track may not reach above this
FX_QUALITY=5    # Vorbis quality of effects
MUSIC_QUALITY=2 # Vorbis quality of music (about 96 kbit/s: two-minute tracks stay small)

# name | file | kind (fx, loop = looping effect, music = looping music track)
CLIPS=(
    "Click 1|click_1|fx"
    "Mo ra|mo_ra|fx"
    "Dong lai|dong_lai|fx"
    "Mua hang|mua_hang|fx"
    "Loi|loi|fx"
    "Canh bao button|canh_bao_button|fx"
    "Het gio|het_gio|fx"
    "Nhac nen 1|nhac_nen_1|music"
    "Nhac nen 2|nhac_nen_2|music"
    "Nhac menu|nhac_menu|music"
    "Thang|thang|fx"
    "Thua|thua|fx"
    "Danh hieu moi|danh_hieu_moi|fx"
    "Kim cuong roi xuong|kim_cuong_roi_xuong|fx"
    "Sao tien bay|sao_tien_bay|fx"
    "Bang chuyen|bang_chuyen|loop"
    "May moc chay|may_moc_chay|loop"
    "Lo vi Song|lo_vi_song|fx"
    "Chuong gio|chuong_gio|fx"
    "Noi chuyen (Phong the)|noi_chuyen|fx"
    "Chon sp|chon_sp|fx"
    "Chat hang|chat_hang|fx"
    "Cuoc dat|cuoc_dat|fx"
    "Quay xo so|quay_xo_so|fx"
    "Bo keu|bo_keu|fx"
    "Ca boi|ca_boi|fx"
    "Chim keu|chim_keu|fx"
    "Cho sua|cho_sua|fx"
    "Con vat keu bg|con_vat_keu_bg|loop"
    "Ga keu|ga_keu|fx"
    "Lon keu|lon_keu|fx"
    "Tieng gio|tieng_gio|loop"
)

# ---------------------------------------------------------------- checks

check_tools() {
    local missing=() t
    for t in sox:sox soxi:sox abc2midi:abcmidi fluidsynth:fluidsynth awk:mawk; do
        command -v "${t%%:*}" >/dev/null 2>&1 || missing+=("${t##*:} (for ${t%%:*})")
    done
    if command -v sox >/dev/null 2>&1 && ! sox -h 2>/dev/null | grep -qw vorbis; then
        missing+=("libsox-fmt-base (sox cannot write OGG Vorbis)")
    fi
    [ -f "$SF2" ] || missing+=("fluid-soundfont-gm (no soundfont at $SF2)")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "make_sounds.sh: missing tools:" >&2
        printf '  - %s\n' "${missing[@]}" >&2
        echo "Install them with:" >&2
        echo "  apt-get install sox libsox-fmt-base abcmidi fluidsynth fluid-soundfont-gm" >&2
        exit 1
    fi
}

# ---------------------------------------------------------------- helpers

W=""
cleanup() { [ -n "$W" ] && rm -rf "$W"; }

# sox in repeatable mode (same noise every run), quiet.
sx() { sox -R -V1 "$@"; }

# awk generators: voice (formant voice), tone (events on stdin), noise (filtered noise).
# Usage: gen KIND OUT.wav [-v name=value ...]
gen() {
    local kind="$1" out="$2"; shift 2
    awk -f "$LIB/common.awk" -f "$LIB/$kind.awk" "$@" | sx -t dat - -r $RATE -c 1 -b 16 "$out"
}

# Mix files at full level (sox -m would otherwise scale each input by 1/n).
# Usage: mix OUT.wav IN1.wav [gain1] IN2.wav [gain2] ...  (gains are linear factors)
mix() {
    local out="$1"; shift
    local args=()
    while [ $# -gt 0 ]; do
        local f="$1" v=1; shift
        if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9.]+$ ]]; then v="$1"; shift; fi
        args+=(-v "$v" "$f")
    done
    if [ ${#args[@]} -eq 2 ]; then sx "${args[@]}" "$out"; else sx -m "${args[@]}" "$out"; fi
}

samples() { awk -v s="$1" -v r=$RATE 'BEGIN { printf "%d", s * r + 0.5 }'; }

# Seamless loop from a render longer than the loop: the part after LEN is
# added back onto the start (reverb and release tails, events ringing past the seam).
# Usage: loop_fold IN.wav LEN_SECONDS OUT.wav
loop_fold() {
    local in="$1" n; n=$(samples "$2")
    sx "$in" "$W/lf_body.wav" trim 0 "${n}s"
    sx "$in" "$W/lf_tail.wav" trim "${n}s"
    if [ "$(soxi -s "$W/lf_tail.wav")" -gt 0 ]; then
        sx -m -v 1 "$W/lf_body.wav" -v 1 "$W/lf_tail.wav" "$3"
        sx "$3" "$W/lf_tmp.wav" trim 0 "${n}s"; mv "$W/lf_tmp.wav" "$3"
    else
        mv "$W/lf_body.wav" "$3"
    fi
}

# Seamless loop for noise beds: IN must be at least LEN + XF long; the piece
# after LEN fades out over the first XF seconds while the start fades in
# (equal power, right for uncorrelated noise).
# Usage: loop_xfade IN.wav LEN XF OUT.wav
loop_xfade() {
    local in="$1" n x; n=$(samples "$2"); x=$(samples "$3")
    sx "$in" "$W/lx_head.wav" trim 0 "${x}s" fade q "${x}s"
    sx "$in" "$W/lx_tail.wav" trim "${n}s" "${x}s" fade q 0 "${x}s" "${x}s"
    sx "$in" "$W/lx_mid.wav" trim "${x}s" "$((n - x))s"
    sx -m -v 1 "$W/lx_head.wav" -v 1 "$W/lx_tail.wav" "$W/lx_join.wav"
    sx "$W/lx_join.wav" "$W/lx_mid.wav" "$4"
}

# Final effect: mono, 44.1 kHz, peak at FX_PEAK dBFS, OGG.
# Usage: finish_fx IN.wav FILE [extra sox effects before the level]
finish_fx() {
    local in="$1" file="$2"; shift 2
    sx "$in" -r $RATE -c 1 "$W/fin_$file.wav" "$@"
    sx "$W/fin_$file.wav" -C $FX_QUALITY "$OUT/$file.ogg" gain -n $FX_PEAK
}

# Final looping effect: like finish_fx but no effect may be added that would
# change the seam; IN must already loop seamlessly.
finish_loop() {
    local in="$1" file="$2"
    sx "$in" -r $RATE -c 1 -C $FX_QUALITY "$OUT/$file.ogg" gain -n $FX_PEAK
}

# Renders an ABC sheet with abc2midi + fluidsynth to a stereo WAV.
# Usage: render_abc SHEET.abc OUT.wav
render_abc() {
    local sheet="$1" out="$2" base; base="$W/$(basename "$sheet" .abc)"
    abc2midi "$sheet" -o "$base.mid" >"$base.abc2midi.log" 2>&1 || {
        cat "$base.abc2midi.log" >&2; echo "abc2midi failed on $sheet" >&2; exit 1; }
    if grep -qi "error" "$base.abc2midi.log"; then
        cat "$base.abc2midi.log" >&2; echo "abc2midi reported errors on $sheet" >&2; exit 1
    fi
    fluidsynth -ni -q -g 0.5 -r $RATE -F "$base.raw.wav" "$SF2" "$base.mid" >/dev/null 2>&1
    sx "$base.raw.wav" -r $RATE -c 2 "$out"
}

# Loop length of an ABC tune in seconds: its "%loop-bars BARS" comment line with
# the tune's M: and Q: fields (Q: given as 1/4=BPM).
abc_loop_seconds() {
    awk '
        /^%loop-bars/ { bars = $2 }
        /^M:/ { split(substr($0, 3), m, "/"); num = m[1]; den = m[2] }
        /^Q:/ { q = substr($0, 3); split(q, p, "="); split(p[1], u, "/"); bpm = p[2]; unit = u[1] / u[2] }
        END {
            if (!bars || !bpm) { print "no %loop-bars or Q: line" > "/dev/stderr"; exit 1 }
            quarter = 60 / (bpm * unit / 0.25)
            # MIDI stores the tempo in whole microseconds per quarter note.
            quarter = int(quarter * 1e6 + 0.5) / 1e6
            printf "%.6f", bars * num * (4 / den) * quarter
        }' "$1"
}

# Peak and RMS of a sound file in dBFS, channels mixed to one: "PEAK RMS".
level_db() {
    sox "$1" -t dat - remix - 2>/dev/null | awk '
        !/^;/ { x = $2 + 0; a = (x < 0) ? -x : x; if (a > pk) pk = a; ss += x * x; n++ }
        END { printf "%.2f %.2f", (pk > 0) ? 20 * log(pk) / log(10) : -99, (ss > 0) ? 10 * log(ss / n) / log(10) : -99 }'
}

# Music track: render, fold the tail onto the head, bring it to MUSIC_RMS, OGG.
build_music() {
    local file="$1" sheet="$MUSIC/$1.abc" len peak rms gain
    len=$(abc_loop_seconds "$sheet")
    render_abc "$sheet" "$W/$file.render.wav"
    loop_fold "$W/$file.render.wav" "$len" "$W/$file.loop.wav"
    read -r peak rms <<<"$(level_db "$W/$file.loop.wav")"
    gain=$(awk -v r="$rms" -v t=$MUSIC_RMS 'BEGIN { printf "%.2f", t - r }')
    if awk -v p="$peak" -v g="$gain" -v m=$MUSIC_PEAK_MAX 'BEGIN { exit !(p + g > m) }'; then
        echo "make_sounds.sh: $file would peak above $MUSIC_PEAK_MAX dBFS at $MUSIC_RMS dB RMS; soften its loudest part" >&2
        exit 1
    fi
    sx "$W/$file.loop.wav" -r $RATE -c 2 -C $MUSIC_QUALITY "$OUT/$file.ogg" gain "$gain"
}

# ---------------------------------------------------------------- interface

fx_click_1() {
    # Soft, crisp tap: a short ringing tick with a lower body, no tail.
    gen tone "$W/c.wav" -v dur=0.07 <<'EV'
tick 0     2300 0.0030 1.0 0.35
tick 0     1150 0.0045 0.6 0.0
tick 0.001 4600 0.0012 0.25 0.8
EV
    finish_fx "$W/c.wav" click_1 highpass 250 lowpass 9000 fade 0 0.07 0.02
}

fx_mo_ra() {
    # Something opens: a soft rising pop, a fifth up, with a small bell on top.
    gen tone "$W/mo.wav" -v dur=0.3 <<'EV'
tone 0.000 0.060 659.3 0.55 0.004 0.040 tri
tone 0.050 0.110 987.8 0.70 0.004 0.080 tri
bell 0.050 1975.5 0.20 0.25 0.06 1:1:1 2:0.2:0.5
EV
    finish_fx "$W/mo.wav" mo_ra highpass 200 reverb 10 50 20 fade 0 0.3 0.08
}

fx_dong_lai() {
    # Something closes: the same pop falling a fifth, softer and shorter.
    gen tone "$W/dong.wav" -v dur=0.25 <<'EV'
tone 0.000 0.060 987.8 0.60 0.004 0.040 tri
tone 0.050 0.100 659.3 0.55 0.004 0.070 tri
tick 0.050 1300 0.003 0.20 0.6
EV
    finish_fx "$W/dong.wav" dong_lai highpass 200 lowpass 6000 reverb 8 50 20 fade 0 0.25 0.07
}

fx_mua_hang() {
    # A purchase: a coin drops on the counter, then a bright two-note "ka-ching".
    gen tone "$W/mua.wav" -v dur=0.7 <<'EV'
tick 0.000 3200 0.0030 0.6 0.5
bell 0.010 1975.5 0.12 0.7 0.05 1:1:1 2:0.3:0.5 3:0.2:0.3
bell 0.090 2637.0 0.55 1.0 0.16 1:1:1 2:0.3:0.5 3:0.2:0.3 4.1:0.1:0.2
bell 0.090 3951.1 0.30 0.25 0.06
EV
    finish_fx "$W/mua.wav" mua_hang reverb 20 50 30 fade 0 0.7 0.2
}

fx_loi() {
    # Not allowed: two short low buzzes, the second a little lower.
    gen tone "$W/loi.wav" -v dur=0.4 <<'EV'
tone 0.000 0.110 233.1 0.8 0.005 0.030 square
tone 0.150 0.160 196.0 0.8 0.005 0.060 square
EV
    finish_fx "$W/loi.wav" loi lowpass 2500 fade 0 0.4 0.05
}

fx_canh_bao_button() {
    # Two-note warning chime (high then low), struck twice.
    gen tone "$W/w.wav" -v dur=1.3 <<'EV'
bell 0.00 1318.5 0.9 1.0 0.16 1:1:1 2:0.25:0.5 3:0.12:0.35 4.2:0.06:0.2
bell 0.17 987.8  0.9 1.0 0.18 1:1:1 2:0.25:0.5 3:0.12:0.35 4.2:0.06:0.2
bell 0.45 1318.5 0.8 0.8 0.16 1:1:1 2:0.25:0.5 3:0.12:0.35 4.2:0.06:0.2
bell 0.62 987.8  0.7 0.8 0.22 1:1:1 2:0.25:0.5 3:0.12:0.35 4.2:0.06:0.2
EV
    finish_fx "$W/w.wav" canh_bao_button reverb 25 50 40 fade 0 1.3 0.2
}

fx_het_gio() {
    # Time running out: a wooden tick-tock four times a second with a soft
    # two-tone beep on every second, a little brighter on the last one.
    {
        awk 'BEGIN {
            for (i = 0; i < 14; i++) {
                t = i * 0.25
                if (i % 2 == 0) printf "tick %.3f 2100 0.0040 1.0 0.3\n", t
                else            printf "tick %.3f 1500 0.0050 0.8 0.3\n", t
            }
            for (s = 0; s < 3; s++) {
                f = (s == 2) ? 1046.5 : 880
                printf "tone %.3f 0.11 %.1f 0.55 0.005 0.06 tri\n", s + 0.0, f
                printf "tone %.3f 0.14 %.1f 0.55 0.005 0.08 tri\n", s + 0.14, f * 0.75
            }
        }'
    } | gen tone "$W/h.wav" -v dur=3.5
    finish_fx "$W/h.wav" het_gio lowpass 4500 reverb 15 50 30 fade 0 3.5 0.15
}

fx_chon_sp() {
    # Pick/select: two quick rising marimba-like blips.
    gen tone "$W/p.wav" -v dur=0.35 <<'EV'
bell 0.000 880    0.20 1.0 0.045 1:1:1 4:0.15:0.3 10:0.04:0.1
bell 0.055 1318.5 0.28 0.9 0.070 1:1:1 4:0.15:0.3 10:0.04:0.1
EV
    finish_fx "$W/p.wav" chon_sp reverb 10 50 20 fade 0 0.35 0.05
}

# ---------------------------------------------------------------- rewards

fx_thang() {
    render_abc "$MUSIC/thang.abc" "$W/thang.wav"
    sx "$W/thang.wav" "$W/thang2.wav" trim 0 4.6 fade 0 4.6 0.5
    sx "$W/thang2.wav" -r $RATE -c 2 -C $FX_QUALITY "$OUT/thang.ogg" gain -n $FX_PEAK
}

fx_thua() {
    render_abc "$MUSIC/thua.abc" "$W/thua.wav"
    sx "$W/thua.wav" "$W/thua2.wav" trim 0 4.0 fade 0 4.0 0.6
    sx "$W/thua2.wav" -r $RATE -c 2 -C $FX_QUALITY "$OUT/thua.ogg" gain -n $FX_PEAK
}

fx_danh_hieu_moi() {
    # Achievement: a quick rising bell arpeggio, a soft chord under it and a
    # shimmer of tiny high tinkles fading out.
    {
        cat <<'EV'
bell 0.00 1046.5 1.4 0.7 0.35
bell 0.07 1318.5 1.4 0.7 0.35
bell 0.14 1568.0 1.4 0.7 0.35
bell 0.21 2093.0 1.5 0.8 0.40
bell 0.28 2637.0 1.6 0.6 0.45
tone 0.20 1.4 523.25 0.18 0.25 0.9
tone 0.20 1.4 659.25 0.14 0.25 0.9
tone 0.20 1.4 783.99 0.12 0.25 0.9
EV
        awk 'BEGIN { srand(7)
            for (i = 0; i < 18; i++) {
                t = 0.3 + i * 0.07 + rand() * 0.04
                f = 4000 + rand() * 3500
                printf "bell %.3f %.1f 0.35 %.3f 0.06 1:1:1 2.7:0.3:0.5\n", t, f, 0.25 * (1 - i / 20)
            } }'
    } | gen tone "$W/a.wav" -v dur=2.0
    finish_fx "$W/a.wav" danh_hieu_moi reverb 40 50 60 fade 0 2.0 0.4
}

fx_kim_cuong_roi_xuong() {
    # Diamonds falling: glassy tinkles, starting high and sparse, getting
    # lower and denser as the gems land, with a faint sweep of air.
    awk 'BEGIN { srand(11); t = 0
        for (i = 0; i < 16; i++) {
            f = 5200 * exp(-i * 0.055) * (0.9 + rand() * 0.2)
            a = 0.55 + rand() * 0.45
            printf "bell %.3f %.1f 0.6 %.3f 0.12 1:1:1 2.32:0.45:0.6 4.25:0.25:0.4 6.63:0.12:0.3\n", t, f, a
            if (rand() < 0.5) printf "bell %.3f %.1f 0.4 %.3f 0.08 1:1:1 2.32:0.4:0.6 4.25:0.2:0.4\n", t + 0.025, f * 1.19, a * 0.5
            t += 0.11 - i * 0.004 + rand() * 0.03
        } }' | gen tone "$W/k1.wav" -v dur=2.0
    gen noise "$W/k2.wav" -v dur=2.0 -v seed=3 -v color=white -v mode=bp \
        -v fc="0:7000 1.2:3500 2:3000" -v q="0:1.5" -v amp="0:0 0.15:0.5 1.0:0.25 1.6:0" -v norm=0.9
    mix "$W/k.wav" "$W/k1.wav" 1 "$W/k2.wav" 0.08
    finish_fx "$W/k.wav" kim_cuong_roi_xuong reverb 35 50 50 fade 0 2.0 0.3
}

fx_sao_tien_bay() {
    # Money flies off: an airy whoosh rising and falling with a bright coin
    # "ka-ching" and a few sparkles on top.
    gen noise "$W/s1.wav" -v dur=0.9 -v seed=5 -v color=pink -v mode=bp -v stages=2 \
        -v fc="0:500 0.35:2800 0.9:1500" -v q="0:1.6" -v amp="0:0 0.3:1 0.55:0.6 0.9:0" -v norm=0.9
    gen tone "$W/s2.wav" -v dur=0.9 <<'EV'
bell 0.12 1975.5 0.12 0.8 0.05 1:1:1 2:0.3:0.5 3:0.2:0.3
bell 0.19 2637.0 0.70 1.0 0.18 1:1:1 2:0.3:0.5 3:0.2:0.3 4.1:0.1:0.2
bell 0.30 5274.0 0.30 0.25 0.05
bell 0.38 4186.0 0.30 0.20 0.05
bell 0.46 6271.9 0.30 0.15 0.05
EV
    mix "$W/s.wav" "$W/s1.wav" 0.55 "$W/s2.wav" 0.8
    finish_fx "$W/s.wav" sao_tien_bay reverb 25 50 40 fade 0 0.9 0.2
}

# ---------------------------------------------------------------- factory and store

fx_lo_vi_song() {
    # Oven/microwave timer: a small mechanical clunk, then one bright ding.
    gen tone "$W/o.wav" -v dur=1.8 <<'EV'
tick  0.00 900    0.006 0.6 0.7
tick  0.01 2400   0.002 0.3 0.9
bell  0.06 1567.98 1.7 1.0 0.55 1:1:1 2.76:0.3:0.45 5.40:0.12:0.25 8.93:0.05:0.12
bell  0.06 3135.96 0.6 0.15 0.20
EV
    finish_fx "$W/o.wav" lo_vi_song reverb 20 50 30 fade 0 1.8 0.3
}

fx_chuong_gio() {
    # Shop door bell: a small cluster of light chime strikes as the door swings.
    awk 'BEGIN { srand(5)
        split("2637.0 3136.0 3520.0 2349.3 3951.1 2793.8", f, " ")
        t = 0
        for (i = 1; i <= 9; i++) {
            k = 1 + int(rand() * 6)
            a = (1 - i * 0.08) * (0.7 + rand() * 0.3)
            printf "bell %.3f %.1f 1.2 %.3f 0.30 1:1:1 2.76:0.35:0.5 5.40:0.15:0.3 8.93:0.06:0.2\n", t, f[k], a
            t += 0.07 + rand() * 0.08 + i * 0.01
        } }' | gen tone "$W/b.wav" -v dur=2.2
    finish_fx "$W/b.wav" chuong_gio reverb 40 50 60 fade 0 2.2 0.5
}

fx_noi_chuyen() {
    # Soft crowd murmur: six invented voices talking at once, softened by the room.
    local i f0
    local pitches=(105 125 150 190 215 240)
    for i in 0 1 2 3 4 5; do
        f0=${pitches[$i]}
        gen voice "$W/v$i.wav" -v babble=1 -v dur=3.4 -v seed=$((i * 17 + 3)) -v f0="0:$f0" \
            -v amp="0:1" -v jitter=0.01 -v shimmer=0.08 -v asp="0:0.06" -v oq=0.5 -v norm=0.8
    done
    gen noise "$W/vn.wav" -v dur=3.4 -v seed=9 -v color=pink -v mode=bp -v fc="0:900" -v q="0:0.6" \
        -v amp="0:0.5 1:0.6 2:0.45 3.4:0.5" -v norm=0.8
    mix "$W/vm.wav" "$W/v0.wav" 0.5 "$W/v1.wav" 0.45 "$W/v2.wav" 0.4 "$W/v3.wav" 0.35 \
        "$W/v4.wav" 0.35 "$W/v5.wav" 0.3 "$W/vn.wav" 0.15
    finish_fx "$W/vm.wav" noi_chuyen highpass 150 lowpass 3000 reverb 50 50 80 fade q 0.4 3.4 0.6
}

fx_chat_hang() {
    # Goods loaded: a box lands (thump and knock), shifts, and settles.
    gen tone "$W/g1.wav" -v dur=0.7 <<'EV'
thump 0.00 120 48 0.32 1.0
tick  0.00 420  0.010 0.6 0.8
tick  0.004 1300 0.003 0.25 0.9
thump 0.20 140 60 0.18 0.45
tick  0.20 520  0.008 0.35 0.8
tick  0.31 700  0.005 0.15 0.9
EV
    gen noise "$W/g2.wav" -v dur=0.7 -v seed=2 -v color=brown -v mode=lp -v fc="0:900 0.1:500" \
        -v amp="0:0 0.003:1 0.08:0.15 0.15:0 0.2:0.6 0.26:0 0.7:0" -v norm=0.9
    mix "$W/g.wav" "$W/g1.wav" 1 "$W/g2.wav" 0.5
    finish_fx "$W/g.wav" chat_hang reverb 15 50 30 fade 0 0.7 0.15
}

fx_cuoc_dat() {
    # A hoe bites into soil twice: a dull chop, a crunch of earth, a softer second chop.
    gen tone "$W/h1.wav" -v dur=0.6 <<'EV'
thump 0.00 180 70 0.10 0.9
tick  0.00 650  0.006 0.4 0.8
thump 0.26 160 65 0.09 0.6
tick  0.26 600  0.005 0.3 0.8
EV
    gen noise "$W/h2.wav" -v dur=0.6 -v seed=5 -v color=brown -v mode=lp -v fc="0:2400 0.12:900 0.26:2000 0.4:800" \
        -v amp="0:0 0.004:1 0.09:0.3 0.16:0 0.26:0.7 0.33:0.2 0.42:0 0.6:0" -v norm=0.9
    mix "$W/h.wav" "$W/h1.wav" 1 "$W/h2.wav" 0.7
    finish_fx "$W/h.wav" cuoc_dat highpass 60 fade 0 0.6 0.12
}

fx_quay_xo_so() {
    # Lucky wheel: the pointer ratchets over the pegs, fast at first, then the
    # wheel slows down and stops; a soft whirr of air while it is fast.
    awk 'BEGIN { srand(3); t = 0; i = 0
        while (t < 2.95) {
            rate = 2.6 + 19 * exp(-t * 1.25)
            f = 2500 + rand() * 300
            a = 0.75 + rand() * 0.2
            printf "tick %.4f %.1f 0.0022 %.3f 0.5\n", t, f, a
            printf "tick %.4f %.1f 0.0050 %.3f 0.2\n", t, 1100, a * 0.5
            t += 1 / rate; i++
        } }' | gen tone "$W/q1.wav" -v dur=3.3
    gen noise "$W/q2.wav" -v dur=3.3 -v seed=4 -v color=pink -v mode=bp -v fc="0:1800 2:900" -v q="0:0.8" \
        -v amp="0:0 0.1:1 1.2:0.35 2.4:0 3.3:0" -v norm=0.9
    mix "$W/q.wav" "$W/q1.wav" 1 "$W/q2.wav" 0.12
    finish_fx "$W/q.wav" quay_xo_so reverb 10 50 20 fade 0 3.3 0.25
}

# Looping effects: periodic parts (hum) are rendered for exactly one loop,
# event parts ring past the end and are folded onto the head, noise parts
# are cross-faded at the seam.

fx_bang_chuyen() {
    # Conveyor belt, 3 s: motor hum, a low rumble, rollers clacking eight
    # times per loop and a belt joint thumping over a roller twice.
    local len=3
    sx -n -r $RATE -c 1 "$W/cb_hum.wav" synth $len sawtooth 60 synth $len sine mix 120 \
        lowpass 350 tremolo 2 15
    awk -v len=$len 'BEGIN { srand(8)
        for (i = 0; i < 8; i++) {
            t = i * len / 8
            a = (i % 2 == 0) ? 1 : 0.7
            printf "tick %.4f %.1f 0.006 %.3f 0.6\n", t, 650 + rand() * 60, a
            printf "tick %.4f %.1f 0.002 %.3f 0.9\n", t + 0.003, 1900, a * 0.35
        }
        for (j = 0; j < 2; j++) printf "thump %.4f 95 55 0.22 0.8\n", 0.2 + j * len / 2
    }' | gen tone "$W/cb_ev.wav" -v dur=$((len + 1)) -v norm=0
    loop_fold "$W/cb_ev.wav" $len "$W/cb_ev_l.wav"
    gen noise "$W/cb_n.wav" -v dur=$((len + 1)) -v seed=12 -v color=brown -v mode=lp -v fc="0:380" \
        -v q="0:0.8" -v norm=0.9
    loop_xfade "$W/cb_n.wav" $len 0.8 "$W/cb_n_l.wav"
    sx "$W/cb_ev_l.wav" "$W/cb_ev_n.wav" gain -n -1
    mix "$W/cb.wav" "$W/cb_hum.wav" 0.35 "$W/cb_n_l.wav" 0.45 "$W/cb_ev_n.wav" 0.85
    finish_loop "$W/cb.wav" bang_chuyen
}

fx_may_moc_chay() {
    # Machine running, 2.4 s: a motor whine, a piston "chuff" four times a
    # second and a metallic clank once per loop.
    local len=2.4
    sx -n -r $RATE -c 1 "$W/mm_m.wav" synth $len sawtooth 110 synth $len square mix 220 \
        bandpass 400 2q tremolo 5 30
    awk -v len=$len 'BEGIN {
        n = 10; amp = "0:0"
        for (i = 0; i < n; i++) {
            t = i * len / n
            amp = amp sprintf(" %.4f:0 %.4f:1 %.4f:0.25 %.4f:0", t, t + 0.008, t + 0.06, t + 0.16)
        }
        for (i = 0; i < n; i++) { t = (i + n) * len / n
            amp = amp sprintf(" %.4f:0 %.4f:1 %.4f:0.25 %.4f:0", t, t + 0.008, t + 0.06, t + 0.16) }
        print amp }' >"$W/mm_amp.txt"
    gen noise "$W/mm_ch.wav" -v dur=4 -v seed=21 -v color=pink -v mode=bp -v stages=2 -v fc="0:1600" -v q="0:0.9" \
        -v amp="$(cat "$W/mm_amp.txt")" -v norm=0.9
    loop_xfade "$W/mm_ch.wav" $len 0.6 "$W/mm_ch_l.wav"
    gen tone "$W/mm_ev.wav" -v dur=3.4 -v norm=0.9 <<'EV'
tick 0.90 1800 0.020 1.0 0.5
tick 0.90 3150 0.012 0.5 0.5
tick 0.90 4700 0.008 0.25 0.5
tick 2.10 1790 0.015 0.5 0.5
EV
    loop_fold "$W/mm_ev.wav" $len "$W/mm_ev_l.wav"
    gen noise "$W/mm_r.wav" -v dur=3.2 -v seed=22 -v color=brown -v mode=lp -v fc="0:250" -v norm=0.9
    loop_xfade "$W/mm_r.wav" $len 0.6 "$W/mm_r_l.wav"
    mix "$W/mm.wav" "$W/mm_m.wav" 0.3 "$W/mm_ch_l.wav" 0.3 "$W/mm_ev_l.wav" 0.25 "$W/mm_r_l.wav" 0.35
    finish_loop "$W/mm.wav" may_moc_chay
}

# ---------------------------------------------------------------- farm

# A cow's "mmm-ooo-oh": low voice gliding up and back down while the mouth
# opens from a hummed "m" to "oo/aw" and closes again.
moo_wav() {
    gen voice "$1" -v dur=1.75 -v seed=3 \
        -v f0="0:92 0.25:114 0.6:126 1.1:118 1.45:100 1.75:86" \
        -v amp="0:0 0.06:0.35 0.25:0.6 0.45:1 1.2:0.9 1.55:0.4 1.75:0" \
        -v f1="0:240 0.22:270 0.45:520 1.1:500 1.5:360 1.75:300" \
        -v f2="0:850 0.22:820 0.45:1150 1.1:1080 1.5:780" \
        -v f3="0:2300 0.45:2450" -v b1="0:60 0.3:100" -v b2="0:180 0.4:90" -v b3="0:150" \
        -v asp="0:0.02 1.2:0.05 1.75:0.2" -v jitter=0.01 -v shimmer=0.05 -v vibd=0.01 -v vibf=5 \
        -v rough=0.2 -v oq=0.6
}

# Hen: three short "bok"s and a longer rising "ba-gawk".
cluck_wav() {
    local i t f
    for i in 0 1 2; do
        f=$((330 - i * 12))
        gen voice "$W/ck$i.wav" -v dur=0.09 -v seed=$((40 + i)) \
            -v f0="0:$f 0.03:$((f + 40)) 0.09:$((f - 30))" -v amp="0:0 0.006:1 0.05:0.7 0.09:0" \
            -v f1="0:600 0.03:800 0.09:650" -v f2="0:1500 0.04:1700" -v f3="0:2800" \
            -v b1="0:120" -v b2="0:150" -v asp="0:0.2" -v jitter=0.03 -v shimmer=0.1 -v rough=0.25 -v oq=0.45
    done
    gen voice "$W/ck3.wav" -v dur=0.42 -v seed=44 \
        -v f0="0:360 0.06:340 0.1:600 0.25:640 0.42:520" \
        -v amp="0:0 0.008:0.8 0.06:0.4 0.08:0.2 0.11:1 0.3:0.8 0.42:0" \
        -v f1="0:550 0.06:500 0.11:850 0.3:800 0.42:650" -v f2="0:1400 0.11:1850 0.42:1600" \
        -v f3="0:2900" -v b1="0:130" -v b2="0:160" -v asp="0:0.25" -v jitter=0.03 -v shimmer=0.1 \
        -v rough=0.3 -v oq=0.45
    sx "$W/ck1.wav" "$W/ck1p.wav" pad 0.17
    sx "$W/ck2.wav" "$W/ck2p.wav" pad 0.31
    sx "$W/ck3.wav" "$W/ck3p.wav" pad 0.52
    mix "$1" "$W/ck0.wav" 0.8 "$W/ck1p.wav" 0.7 "$W/ck2p.wav" 0.75 "$W/ck3p.wav" 1
}

# Songbird: a two-note "tweet tweet", a quick trill and a falling "tsee-oo".
birds_wav() {
    local seed="$2"
    awk -v seed="$seed" 'BEGIN { srand(seed); s = 0.9 + rand() * 0.2
        printf "chirp 0.00 0.09 %.0f %.0f %.0f 1.0 0.4\n", 3000*s, 4700*s, 3600*s
        printf "chirp 0.16 0.09 %.0f %.0f %.0f 0.9 0.4\n", 3100*s, 4800*s, 3700*s
        t = 0.42
        for (i = 0; i < 7; i++) {
            printf "chirp %.3f 0.035 %.0f %.0f %.0f 0.7 0.5\n", t, 4100*s, 5200*s, 4300*s
            t += 0.05
        }
        printf "chirp %.3f 0.22 %.0f %.0f %.0f 0.8 0.25 30 0.02\n", t + 0.12, 5200*s, 5400*s, 3000*s
    }' | gen tone "$1" -v dur=1.5
}

fx_bo_keu() {
    moo_wav "$W/moo.wav"
    finish_fx "$W/moo.wav" bo_keu pad 0 0.3 reverb 20 50 40
}

fx_ga_keu() {
    cluck_wav "$W/hen.wav"
    finish_fx "$W/hen.wav" ga_keu pad 0 0.2 reverb 15 50 30
}

fx_chim_keu() {
    birds_wav "$W/bird.wav" 1
    finish_fx "$W/bird.wav" chim_keu reverb 25 50 50
}

fx_lon_keu() {
    # Pig: two nasal, growly grunts "oink-oink", the second one shorter.
    gen voice "$W/pg0.wav" -v dur=0.26 -v seed=51 \
        -v f0="0:150 0.05:210 0.14:190 0.26:120" -v amp="0:0 0.015:1 0.18:0.8 0.26:0" \
        -v f1="0:350 0.06:520 0.2:450 0.26:380" -v f2="0:1300 0.06:1650 0.26:1400" -v f3="0:2600" \
        -v b1="0:150" -v b2="0:140" -v b3="0:220" -v asp="0:0.35" -v jitter=0.05 -v shimmer=0.2 \
        -v rough=0.55 -v oq=0.4
    gen voice "$W/pg1.wav" -v dur=0.19 -v seed=52 \
        -v f0="0:165 0.04:230 0.19:130" -v amp="0:0 0.012:1 0.13:0.7 0.19:0" \
        -v f1="0:360 0.05:540 0.19:400" -v f2="0:1350 0.05:1700 0.19:1400" -v f3="0:2600" \
        -v b1="0:150" -v b2="0:140" -v b3="0:220" -v asp="0:0.35" -v jitter=0.05 -v shimmer=0.2 \
        -v rough=0.55 -v oq=0.4
    sx "$W/pg0.wav" "$W/pg0t.wav" tremolo 32 45
    sx "$W/pg1.wav" "$W/pg1t.wav" tremolo 36 45 pad 0.34
    mix "$W/pig.wav" "$W/pg0t.wav" 1 "$W/pg1t.wav" 0.9
    finish_fx "$W/pig.wav" lon_keu pad 0 0.2 reverb 15 50 30
}

fx_cho_sua() {
    # Dog: "woof-woof", a quick pitch jump with a rough, breathy onset.
    gen voice "$W/dg0.wav" -v dur=0.2 -v seed=61 \
        -v f0="0:320 0.03:520 0.09:470 0.2:300" -v amp="0:0 0.006:1 0.09:0.8 0.2:0" \
        -v f1="0:550 0.03:800 0.12:700 0.2:500" -v f2="0:1300 0.03:1600 0.2:1300" -v f3="0:2700" \
        -v b1="0:130" -v b2="0:180" -v b3="0:250" -v asp="0:0.5 0.03:0.25" -v jitter=0.04 \
        -v shimmer=0.15 -v rough=0.35 -v oq=0.45
    gen voice "$W/dg1.wav" -v dur=0.22 -v seed=62 \
        -v f0="0:340 0.03:560 0.1:490 0.22:310" -v amp="0:0 0.006:1 0.1:0.8 0.22:0" \
        -v f1="0:550 0.03:820 0.12:700 0.22:500" -v f2="0:1300 0.03:1650 0.22:1300" -v f3="0:2700" \
        -v b1="0:130" -v b2="0:180" -v b3="0:250" -v asp="0:0.5 0.03:0.25" -v jitter=0.04 \
        -v shimmer=0.15 -v rough=0.35 -v oq=0.45
    sx "$W/dg1.wav" "$W/dg1p.wav" pad 0.3
    mix "$W/dog.wav" "$W/dg0.wav" 0.9 "$W/dg1p.wav" 1
    finish_fx "$W/dog.wav" cho_sua pad 0 0.25 reverb 20 50 40
}

fx_ca_boi() {
    # Fish: a splash at the surface, a smaller second splash, then bubbles.
    gen noise "$W/f1.wav" -v dur=1.3 -v seed=71 -v color=white -v mode=bp \
        -v fc="0:3000 0.08:1800 0.4:900" -v q="0:0.8" \
        -v amp="0:0 0.006:1 0.06:0.55 0.25:0.15 0.45:0 0.5:0 0.506:0.4 0.58:0.15 0.75:0 1.3:0" -v norm=0.9
    awk 'BEGIN { srand(13)
        printf "thump 0.00 180 80 0.12 0.8\n"
        for (i = 0; i < 11; i++) {
            t = 0.12 + rand() * 0.95
            f = 350 + rand() * 700
            printf "bubble %.3f %.3f %.1f %.1f %.3f\n", t, 0.04 + rand() * 0.05, f, f * (2.2 + rand()), 0.25 + rand() * 0.35
        } }' | gen tone "$W/f2.wav" -v dur=1.3 -v norm=0.9
    mix "$W/fish.wav" "$W/f1.wav" 1 "$W/f2.wav" 0.6
    finish_fx "$W/fish.wav" ca_boi lowpass 9000 reverb 20 50 40 fade 0 1.3 0.15
}

fx_tieng_gio() {
    # Gentle wind, 10 s loop: a broad band of air whose pitch and loudness
    # swell in gusts (the envelopes are periodic over the loop), and a faint
    # whistle riding the strongest gust.
    local len=10
    gen noise "$W/wd1.wav" -v dur=11.5 -v seed=81 -v color=pink -v mode=bp -v stages=2 \
        -v fc="0:420 2.2:650 4:480 6.5:800 8.3:520 10:420 12.2:650" -v q="0:0.9 6.5:1.3 10:0.9 12.2:1.3" \
        -v amp="0:0.55 2.2:0.8 4:0.5 6.5:1 8.3:0.6 10:0.55 12.2:0.8" -v norm=0.9
    gen noise "$W/wd2.wav" -v dur=11.5 -v seed=82 -v color=white -v mode=bp -v stages=2 \
        -v fc="0:900 5.5:1100 6.5:1350 7.5:1000 10:900" -v q="0:6" \
        -v amp="0:0 5:0 6.5:1 8:0 10:0" -v norm=0.9
    loop_xfade "$W/wd1.wav" $len 1.5 "$W/wd1l.wav"
    loop_xfade "$W/wd2.wav" $len 1.5 "$W/wd2l.wav"
    mix "$W/wind.wav" "$W/wd1l.wav" 1 "$W/wd2l.wav" 0.12
    finish_loop "$W/wind.wav" tieng_gio
}

fx_con_vat_keu_bg() {
    # Farm ambience, 16 s loop: a soft bed of air and far-off birds, a distant
    # moo, a hen and a pig now and then; everything softened by distance.
    local len=16
    gen noise "$W/fa_bed.wav" -v dur=18 -v seed=91 -v color=pink -v mode=lp \
        -v fc="0:700 5:900 11:650 16:700 18:900" -v q="0:0.7" \
        -v amp="0:0.7 5:0.9 11:0.6 16:0.7 18:0.9" -v norm=0.9
    loop_xfade "$W/fa_bed.wav" $len 2 "$W/fa_bed_l.wav"
    birds_wav "$W/fa_b1.wav" 2
    birds_wav "$W/fa_b2.wav" 3
    moo_wav "$W/fa_moo.wav"
    cluck_wav "$W/fa_hen.wav"
    fx_lon_keu_parts_for_ambience
    # Place the calls: file gain start-time.
    local parts=(
        "fa_b1.wav 0.30 0.8"
        "fa_moo.wav 0.55 3.2"
        "fa_b2.wav 0.22 6.9"
        "fa_hen.wav 0.30 9.4"
        "fa_b1.wav 0.18 12.1"
        "fa_pig.wav 0.25 13.6"
        "fa_b2.wav 0.26 15.3"
    )
    local p f g at k=0 mixargs=()
    for p in "${parts[@]}"; do
        read -r f g at <<<"$p"
        sx "$W/$f" "$W/fa_p$k.wav" lowpass 2500 pad "$at"
        mixargs+=("$W/fa_p$k.wav" "$g"); k=$((k + 1))
    done
    mix "$W/fa_ev.wav" "${mixargs[@]}"
    sx "$W/fa_ev.wav" "$W/fa_ev_r.wav" pad 0 2 reverb 60 50 80
    loop_fold "$W/fa_ev_r.wav" $len "$W/fa_ev_l.wav"
    mix "$W/farm.wav" "$W/fa_bed_l.wav" 0.18 "$W/fa_ev_l.wav" 1
    finish_loop "$W/farm.wav" con_vat_keu_bg
}

# The pig grunt of the ambience (same voice as "Lon keu", without the room).
fx_lon_keu_parts_for_ambience() {
    fx_lon_keu
    cp "$W/pig.wav" "$W/fa_pig.wav"
}

# ---------------------------------------------------------------- main

write_clips_xml() {
    local line name file kind music loop
    {
        echo '<Clips>'
        for line in "${CLIPS[@]}"; do
            IFS='|' read -r name file kind <<<"$line"
            music=false; loop=false
            [ "$kind" = music ] && music=true
            [ "$kind" != fx ] && loop=true
            printf '  <Clip name="%s" file="Sounds/%s" music="%s" loop="%s"/>\n' "$name" "$file" "$music" "$loop"
        done
        echo '</Clips>'
    } >"$OUT/Clips.xml"
}

build_clip() {
    local file="$1" kind="$2"
    if [ "$kind" = music ]; then build_music "$file"; else "fx_$file"; fi
    printf '  %-24s %6.2f s\n' "$file.ogg" "$(soxi -D "$OUT/$file.ogg")"
}

# Checks every clip file: present, 44.1 kHz, expected channels, peak level,
# and for looping clips that the last sample runs smoothly into the first.
# Prints one line per clip; exits 1 on any fault.
check_clips() {
    local line name file kind f bad=0 stats len ch rate
    printf '%-26s %-6s %8s %3s %8s %8s  %s\n' file kind length ch "peak dB" "rms dB" seam
    for line in "${CLIPS[@]}"; do
        IFS='|' read -r name file kind <<<"$line"
        f="$OUT/$file.ogg"
        if [ ! -f "$f" ]; then echo "MISSING $f"; bad=1; continue; fi
        len=$(soxi -D "$f"); ch=$(soxi -c "$f"); rate=$(soxi -r "$f")
        # Peak, RMS and seam: the seam jump |first - last| is compared with the
        # RMS of the sample-to-sample steps of the whole clip (a click is many times larger).
        stats=$(sox "$f" -t dat - remix - 2>/dev/null | awk -v kind="$kind" -v len="$len" -v mrms=$MUSIC_RMS -v mpeak=$MUSIC_PEAK_MAX '
            !/^;/ { x = $2 + 0; if (n > 0) { d = x - p; sd += d * d } else first = x
                    a = (x < 0) ? -x : x; if (a > pk) pk = a; ss += x * x; p = x; n++ }
            END {
                rd = sqrt(sd / (n - 1)); j = first - p; if (j < 0) j = -j
                pdb = (pk > 0) ? 20 * log(pk) / log(10) : -99
                rdb = (ss > 0) ? 10 * log(ss / n) / log(10) : -99
                seam = "-"; fault = ""
                if (kind != "fx") { seam = sprintf("%.2f", j / rd); if (j > 5 * rd) fault = "click at the loop seam" }
                if (kind == "music" && (rdb > mrms + 0.5 || rdb < mrms - 0.5)) fault = sprintf("music RMS not within 0.5 dB of %d dBFS", mrms)
                if (kind == "music" && pdb > mpeak) fault = sprintf("music peak above %d dBFS", mpeak)
                if (kind == "music" && len < 119.99) fault = "music shorter than two minutes"
                if (kind != "music" && (pdb > -4.5 || pdb < -8)) fault = "effect peak not near -6 dBFS"
                if (kind == "fx" && len > 6) fault = "effect longer than 6 s"
                printf "%.2f %.2f %s %s", pdb, rdb, seam, fault
            }')
        read -r pdb rdb seam fault <<<"$stats"
        [ "$rate" = "$RATE" ] || fault="rate $rate, not $RATE $fault"
        if [ "$kind" = music ] && [ "$ch" != 2 ]; then fault="music must be stereo $fault"; fi
        printf '%-26s %-6s %7.2fs %3s %8s %8s  %s' "$file.ogg" "$kind" "$len" "$ch" "$pdb" "$rdb" "$seam"
        if [ -n "${fault:-}" ]; then printf '  FAULT: %s' "$fault"; bad=1; fi
        echo
    done
    if [ ! -f "$OUT/Clips.xml" ]; then echo "MISSING $OUT/Clips.xml"; bad=1
    else
        for line in "${CLIPS[@]}"; do
            IFS='|' read -r name file kind <<<"$line"
            grep -qF "name=\"$name\" file=\"Sounds/$file\"" "$OUT/Clips.xml" || {
                echo "Clips.xml lacks $name -> Sounds/$file"; bad=1; }
        done
    fi
    printf 'total size: %s\n' "$(du -sh "$OUT" | cut -f1)"
    return $bad
}

main() {
    if [ "${1:-}" = "--list" ]; then printf '%s\n' "${CLIPS[@]}"; exit 0; fi
    if [ "${1:-}" = "--check" ]; then
        command -v sox >/dev/null 2>&1 && command -v soxi >/dev/null 2>&1 || {
            echo "make_sounds.sh: sox is missing: apt-get install sox libsox-fmt-base" >&2; exit 1; }
        check_clips; exit $?
    fi
    check_tools
    mkdir -p "$OUT"
    W="$(mktemp -d)"; trap cleanup EXIT
    local line name file kind want built=0
    for line in "${CLIPS[@]}"; do
        IFS='|' read -r name file kind <<<"$line"
        if [ $# -gt 0 ]; then
            want=0
            for a in "$@"; do [ "$a" = "$file" ] && want=1; done
            [ $want = 1 ] || continue
        fi
        build_clip "$file" "$kind"
        built=$((built + 1))
    done
    if [ $# -gt 0 ] && [ $built -ne $# ]; then
        echo "make_sounds.sh: unknown clip file name among: $* (see --list)" >&2; exit 1
    fi
    write_clips_xml
    echo "Wrote $built clip(s) and $OUT/Clips.xml"
}

main "$@"
