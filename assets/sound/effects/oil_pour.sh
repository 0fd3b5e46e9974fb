# oil_pour: oil glugging out of the can into the engine: round bubbles over a low pour. 1.0 s.
set -eu
out=$1
glugs=()
i=0
for note in "0 190" "0.14 230" "0.3 200" "0.45 250" "0.6 210" "0.76 240"; do
  read -r at f <<<"$note"
  sox -n -r 44100 -c 1 g$i.wav synth 0.09 sine $f/$((f * 2)) fade q 0.01 0.09 0.06 pad $at
  glugs+=(g$i.wav)
  i=$((i + 1))
done
sox -n -r 44100 -c 1 pour.wav synth 1.0 brownnoise lowpass 500 vol 0.3
sox -m "${glugs[@]}" pour.wav "$out" lowpass 2000 highpass 80 fade q 0.02 1.0 0.25 fade h 0 -0 0.04
