# playground_children: the park around the playground, far off: a soft breeze in the trees, birds
# calling now and then, and the bright murmur of children at play further away. 12 s, loops.
set -eu
out=$1
sox -n -r 44100 -c 1 breeze.wav synth 12 brownnoise lowpass 500 tremolo 0.15 40 vol 0.35
sox -n -r 44100 -c 1 murmur.wav synth 12 pinknoise bandpass 900 500 tremolo 3.5 60 tremolo 0.7 50 vol 0.22
sox -n -r 44100 -c 1 chirp1.wav synth 0.09 sine 2900/3600 fade q 0.01 0.09 0.05 pad 0 0.07
sox chirp1.wav chirp1.wav chirp1.wav bird1.wav pad 1.3 0
sox -n -r 44100 -c 1 chirp2.wav synth 0.16 sine 3400/2600 fade q 0.02 0.16 0.08 pad 0 0.1
sox chirp2.wav chirp2.wav bird2.wav pad 6.1 0
sox bird1.wav -p pad 0 8 | sox - birds1.wav trim 0 12
sox bird2.wav -p pad 0 6 | sox - birds2.wav trim 0 12
sox -m -v 1 breeze.wav -v 0.8 murmur.wav -v 0.25 birds1.wav -v 0.22 birds2.wav "$out" fade q 0.4 12 0.4
