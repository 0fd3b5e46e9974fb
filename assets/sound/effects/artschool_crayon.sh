# artschool_crayon: a crayon scribbling back and forth on paper: a soft scratchy zigzag. 0.7 s.
set -eu
out=$1
sox -n -r 44100 -c 1 scratch.wav synth 0.7 pinknoise band 2400 1000 tremolo 9 70 fade q 0.04 0.7 0.2
sox scratch.wav "$out" lowpass 4000 highpass 700 vol 0.7
