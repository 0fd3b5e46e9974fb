# nail_pull: the pliers pulling a nail out of the tyre: a little rising squeak and a pop. 0.35 s.
set -eu
out=$1
sox -n -r 44100 -c 1 squeak.wav synth 0.24 sine 520/1050 tremolo 36 30 fade q 0.02 0.24 0.04
sox -n -r 44100 -c 1 pop.wav synth 0.1 sine 320/760 fade q 0.006 0.1 0.07 pad 0.24
sox -m -v 0.5 squeak.wav -v 0.9 pop.wav "$out" lowpass 2800 highpass 150 fade h 0 -0 0.04
