# bolt_fall: a loose bolt dropping and bouncing on the floor: tink, tink-tink. 0.6 s.
# Two soft metal partials that die away quickly, struck three times, smaller each time.
set -eu
out=$1
hits=()
i=0
for at in 0 0.2 0.32; do
  sox -n -r 44100 -c 1 h$i.wav synth 0.16 sine 1560 sine 2340 fade q 0.006 0.16 0.15 pad $at
  v=$(awk -v i=$i 'BEGIN { printf "%.2f", 0.9 * 0.6 ^ i }')
  hits+=(-v "$v" h$i.wav)
  i=$((i + 1))
done
sox -m "${hits[@]}" "$out" lowpass 4000 highpass 300 fade q 0.004 0.6 0.1 fade h 0 -0 0.04
