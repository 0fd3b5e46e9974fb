# CharacterGoDownOfLadder: a friend climbing down the truck's ladder: four light wooden steps,
# each a little lower. 1.0 s.
set -eu
out=$1
for i in 0 1 2 3; do
  f=$((700 - i * 80))
  sox -n -r 44100 -c 1 step$i.wav synth 0.12 sine $f sine $((f * 2)) vol 0.6 fade q 0.015 0.12 0.1 pad 0 0.13
done
sox step0.wav step1.wav step2.wav step3.wav "$out" lowpass 4000 highpass 80 fade h 0.015 -0 0.02
