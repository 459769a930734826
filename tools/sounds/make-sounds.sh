#!/usr/bin/env bash
# Synthesises the sounds that ship in resources/sounds/.
#
#   tools/sounds/make-sounds.sh [OUTPUT_DIR]
#
# Needs sox and ffmpeg (Debian: apt-get install sox ffmpeg); they are only needed to
# regenerate the files, not to build or run the application. The output is
# deterministic: the same tools give the same files.
#
# Athan sounds are a slow sung line on a maqam scale (quarter tones given in cents)
# over a soft drone of the tonic and its fifth; names contain "_". Reminder sounds are
# short (2-5 s); their names contain no "_". All ".m4a" files are mono AAC at 64 kbit/s.
set -euo pipefail

HERE="$(cd "$(dirname "$0")" && pwd)"
OUT="${1:-$HERE/../../resources/sounds}"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"

for tool in sox ffmpeg awk; do
  command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing (apt-get install sox ffmpeg)" >&2; exit 1; }
done

# -R: a fixed seed for dither, so the output does not change from run to run.
sox() { command sox -R "$@"; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
RATE=44100

# expr_wav OUT DURATION EXPR: one mono WAV from an ffmpeg expression of t (seconds).
expr_wav() {
  ffmpeg -v error -y -f lavfi -i "aevalsrc=exprs='$3':s=$RATE:d=$2" -ac 1 -c:a pcm_s16le "$1"
}

silence_wav() {
  sox -n -r "$RATE" -c 1 -b 16 "$1" trim 0 "$2"
}

# fade_out IN OUT FADE_IN FADE_OUT PEAK_DB: fades at both ends, normalised to the peak.
# (sox reverb makes two channels; mix them down before this, since a fade measured
# from the end miscounts on a stream whose channel count changed.)
fade_out() {
  local len
  len=$(soxi -D "$1")
  sox "$1" "$2" fade q "$3" "$len" "$4" gain -n "$5"
}

# encode_m4a IN OUT: mono AAC, no metadata, so repeated runs give identical files.
encode_m4a() {
  ffmpeg -v error -y -i "$1" -map_metadata -1 -fflags +bitexact -flags:a +bitexact \
    -ac 1 -ar "$RATE" -c:a aac -b:a 64k "$2"
}

# ---------------------------------------------------------------------------------------
# Sung line. A note slides in from the previous pitch (portamento, as a voice does),
# holds with a vibrato that grows after the onset, and carries a few harmonics so it
# reads as a voice rather than a test tone.
#
# voice_note OUT FREQ DUR PREV_FREQ RELEASE
voice_note() {
  local out=$1 f=$2 d=$3 p=$4 rel=$5
  local slide=0.09
  # Phase (in cycles): glide from p to f over `slide`, then a 5.3 Hz vibrato of about
  # 1.2 % of the pitch, faded in from 0.25 s to 0.75 s into the note.
  local phase="$f*t+($p-$f)*(min(t,$slide)-min(t,$slide)*min(t,$slide)/(2*$slide))"
  phase="$phase+($f*0.012/5.3)*sin(2*PI*5.3*t)*min(1,max(0,(t-0.25)/0.5))"
  local env="min(1,t/0.05)*min(1,max(0,($d-t)/$rel))*(0.85+0.15*exp(-t*3))"
  expr_wav "$out" "$d" \
    "st(0,2*PI*($phase));$env*0.22*(sin(ld(0))+0.62*sin(2*ld(0))+0.38*sin(3*ld(0))+0.22*sin(4*ld(0))+0.12*sin(5*ld(0))+0.06*sin(6*ld(0)))"
}

# athan NAME TONIC_HZ "CENTS OF DEGREES" "MELODY"
# MELODY: space-separated DEGREE:SECONDS items; DEGREE indexes the cents list (0 is the
# tonic), "r" is a rest. A note followed by a rest (or the end) is released slowly.
athan() {
  local name=$1 tonic=$2 cents=$3 melody=$4
  local dir="$WORK/${name//[^A-Za-z0-9]/_}"
  mkdir -p "$dir"
  local -a degrees items
  read -r -a degrees <<<"$cents"
  read -r -d "" -a items <<<"$melody" || true
  local prev="" i=0 parts=()
  for ((i = 0; i < ${#items[@]}; i++)); do
    local deg=${items[$i]%%:*} dur=${items[$i]##*:}
    local part="$dir/$(printf '%04d' "$i").wav"
    if [ "$deg" = "r" ]; then
      silence_wav "$part" "$dur"
      prev=""
    else
      local f
      f=$(awk -v t="$tonic" -v c="${degrees[$deg]}" 'BEGIN { printf "%.3f", t * 2 ^ (c / 1200) }')
      local next=${items[$((i + 1))]:-r:0}
      local rel=0.06
      [ "${next%%:*}" = "r" ] && rel=0.45
      voice_note "$part" "$f" "$dur" "${prev:-$f}" "$rel"
      prev=$f
    fi
    parts+=("$part")
  done
  sox "${parts[@]}" "$dir/line.wav"
  local len
  len=$(soxi -D "$dir/line.wav")
  # Drone: the tonic an octave down and the fifth above it, breathing slowly.
  local low
  low=$(awk -v t="$tonic" 'BEGIN { printf "%.3f", t / 2 }')
  expr_wav "$dir/drone.wav" "$len" \
    "(0.075+0.02*sin(2*PI*0.15*t))*(sin(2*PI*$low*t)+0.45*sin(2*PI*$low*1.5*t)+0.2*sin(2*PI*$low*2*t))"
  sox -m "$dir/line.wav" "$dir/drone.wav" "$dir/mix.wav"
  sox "$dir/mix.wav" "$dir/wet.wav" reverb 45 50 70 remix - pad 0 1.2
  fade_out "$dir/wet.wav" "$dir/final.wav" 0.8 2.5 -2
  encode_m4a "$dir/final.wav" "$OUT/$name"
}

# Maqam scales, cents above the tonic for degrees 0..8 (8 is the octave; 9 and 10 go
# below the tonic for lead-ins).
RAST="0 200 350 500 700 900 1050 1200 1400 -150 -500"      # neutral third and seventh
HIJAZ="0 100 400 500 700 800 1000 1200 1300 -200 -500"     # augmented second 1-2
BAYATI="0 150 300 500 700 800 1000 1200 1350 -200 -500"    # neutral second

athan "1_Athan Makkah.m4a" 261.63 "$RAST" "
  0:0.45 1:0.35 2:1.6 1:0.18 2:0.18 1:0.18 0:1.9 r:0.9
  0:0.35 2:0.35 3:0.45 4:2.2 3:0.2 4:0.2 3:0.2 2:0.25 1:0.3 2:1.8 r:1.0
  4:0.4 5:0.45 4:0.3 5:0.3 6:1.4 5:0.22 4:0.22 3:0.22 4:2.0 r:0.9
  4:0.3 3:0.3 2:0.5 3:0.25 2:0.25 1:0.3 0:0.6 9:0.3 0:2.6 r:0.6"

athan "2_Athan Madinah.m4a" 293.66 "$HIJAZ" "
  0:0.5 1:0.5 2:1.8 1:0.22 2:0.22 1:0.3 0:2.0 r:0.9
  0:0.3 1:0.3 2:0.35 3:0.45 4:2.3 5:0.25 4:0.25 3:0.3 2:0.4 r:0.8
  2:0.35 3:0.35 4:0.4 5:0.5 6:1.2 5:0.25 4:0.25 5:0.3 4:2.0 r:0.9
  4:0.3 3:0.3 2:0.3 1:0.35 2:0.3 1:0.3 0:0.5 9:0.35 0:2.8 r:0.6"

athan "3_Athan Al-Aqsa.m4a" 293.66 "$BAYATI" "
  10:0.5 0:0.5 1:0.45 2:1.7 1:0.25 0:1.8 r:0.9
  2:0.35 3:0.4 4:2.0 3:0.2 4:0.2 3:0.2 2:0.3 3:1.6 r:0.9
  4:0.35 5:0.35 6:0.4 7:2.2 6:0.3 5:0.3 4:0.4 3:1.5 r:0.8
  3:0.3 2:0.3 1:0.35 2:0.3 1:0.3 0:0.5 9:0.35 0:2.7 r:0.6"

# ---------------------------------------------------------------------------------------
# Reminder sounds.

# Alarm clock, 3 s: four groups of four short beeps, each beep a smooth sine burst.
expr_wav "$WORK/alarm.wav" 3.0 \
  "st(0,mod(t,0.75));st(1,mod(ld(0),0.14)/0.08);lt(ld(0),0.56)*lt(ld(1),1)*sin(PI*min(ld(1),1))*0.45*(sin(2*PI*1760*t)+0.3*sin(2*PI*3520*t)+0.1*sin(2*PI*5280*t))"
fade_out "$WORK/alarm.wav" "$WORK/alarm-final.wav" 0.01 0.05 -3
encode_m4a "$WORK/alarm-final.wav" "$OUT/10Alarm clock.m4a"

# Soft bell, 4.5 s: three strikes falling E5, C5, G4; bell partials (hum, prime,
# minor third, fifth, octave, upper partial) each with its own decay.
bell() { # start frequency
  echo "if(gte(t,$1),exp(-(t-$1)*1.3)*(0.35*sin(2*PI*$2*0.5*(t-$1))+sin(2*PI*$2*(t-$1))+0.45*exp(-(t-$1)*1.5)*sin(2*PI*$2*1.19*(t-$1))+0.3*exp(-(t-$1)*2)*sin(2*PI*$2*1.5*(t-$1))+0.25*exp(-(t-$1)*2.5)*sin(2*PI*$2*2*(t-$1))+0.12*exp(-(t-$1)*4)*sin(2*PI*$2*2.74*(t-$1)))*min(1,(t-$1)/0.004),0)"
}
expr_wav "$WORK/bell.wav" 4.5 "0.3*($(bell 0 659.26)+$(bell 1.1 523.25)+$(bell 2.2 392.00))"
sox "$WORK/bell.wav" "$WORK/bell-wet.wav" reverb 30 50 50 remix -
fade_out "$WORK/bell-wet.wav" "$WORK/bell-final.wav" 0.005 0.6 -3
encode_m4a "$WORK/bell-final.wav" "$OUT/11Soft bell.m4a"

# Birds, about 3.5 s: chirps sweeping down (or up) with a fast warble, in small groups.
chirp() { # out from_hz to_hz length
  expr_wav "$1" "$4" \
    "st(0,$2*t+($3-$2)*t*t/(2*$4));sin(PI*t/$4)*sin(PI*t/$4)*0.5*(sin(2*PI*ld(0)+0.6*sin(2*PI*38*t))+0.15*sin(4*PI*ld(0)))"
}
birds=()
n=0
for item in "4600 2900 0.11" "r 0.06" "4700 3000 0.10" "r 0.06" "4500 2800 0.12" "r 0.35" \
            "2600 3900 0.14" "r 0.08" "3900 2500 0.16" "r 0.40" \
            "5000 3600 0.07" "r 0.03" "5000 3600 0.07" "r 0.03" "5000 3600 0.07" "r 0.03" \
            "5000 3600 0.07" "r 0.03" "5000 3400 0.09" "r 0.40" \
            "3000 4400 0.12" "r 0.07" "4400 2700 0.18" "r 0.05"; do
  read -r a b c <<<"$item"
  part="$WORK/bird-$(printf '%02d' "$n").wav"
  if [ "$a" = "r" ]; then silence_wav "$part" "$b"; else chirp "$part" "$a" "$b" "$c"; fi
  birds+=("$part")
  n=$((n + 1))
done
sox "${birds[@]}" "$WORK/birds.wav"
sox "$WORK/birds.wav" "$WORK/birds-wet.wav" reverb 25 60 40 remix - pad 0.1 0.4
fade_out "$WORK/birds-wet.wav" "$WORK/birds-final.wav" 0.005 0.1 -4
encode_m4a "$WORK/birds-final.wav" "$OUT/12Birds.m4a"

# Vibration, 2 s: a low rough buzz in three pulses, as a phone motor sounds on a table.
expr_wav "$WORK/vibration.wav" 2.0 \
  "st(0,mod(t,0.6));st(1,min(1,ld(0)/0.02)*min(1,max(0,(0.4-ld(0))/0.02)));lt(t,1.8)*ld(1)*0.5*(sin(2*PI*150*t)+0.5*sin(2*PI*300*t+0.5)+0.33*sin(2*PI*450*t)+0.2*sin(2*PI*600*t+1))*(0.8+0.2*sin(2*PI*23*t))"
sox "$WORK/vibration.wav" "$WORK/vibration-final.wav" gain -n -3
encode_m4a "$WORK/vibration-final.wav" "$OUT/vibration.m4a"

# Compass alignment ping, 0.6 s, MP3.
expr_wav "$WORK/ping.wav" 0.6 \
  "min(1,t/0.003)*0.5*(exp(-t*7)*sin(2*PI*1320*t)+0.3*exp(-t*11)*sin(2*PI*2640*t)+0.12*exp(-t*16)*sin(2*PI*3960*t))"
sox "$WORK/ping.wav" "$WORK/ping-final.wav" gain -n -3
ffmpeg -v error -y -i "$WORK/ping-final.wav" -map_metadata -1 -fflags +bitexact -flags:a +bitexact \
  -ac 1 -ar "$RATE" -c:a libmp3lame -b:a 64k -id3v2_version 0 "$OUT/detector_Sound_Effect.mp3"

ls -l "$OUT"
