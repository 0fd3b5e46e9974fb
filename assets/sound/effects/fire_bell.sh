# fire_bell: the hall's bell ringing, a quick soft clapper on a warm bell, looped while it rings. 1.2 s.
set -eu
out=$1
for i in 1 2 3 4 5 6; do
  sox -n -r 44100 -c 1 ring$i.wav synth 0.2 sine 1320 sine 1980 fade q 0.012 0.2 0.16
done
sox ring1.wav ring2.wav ring3.wav ring4.wav ring5.wav ring6.wav "$out" lowpass 3200 fade q 0.012 -0 0.02
