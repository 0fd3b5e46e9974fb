# boing: a bounce on a springy plaything (trampoline, puff, slide). 0.4 s.
# A sine swooping up then down with a fast wobble, like a stretched spring let go.
set -eu
out=$1
sox -n -r 44100 -c 1 spring.wav synth 0.4 sine 180/520 tremolo 18 60 fade q 0.008 0.4 0.18
sox -n -r 44100 -c 1 thump.wav synth 0.06 sine 110/70 fade q 0.004 0.06 0.05
sox -m -v 0.9 spring.wav -v 0.5 thump.wav "$out" lowpass 3000
