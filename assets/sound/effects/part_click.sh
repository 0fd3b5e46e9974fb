# part_click: a part snapping into its place: a woody click over a little thunk. 0.2 s.
set -eu
out=$1
sox -n -r 44100 -c 1 click.wav synth 0.04 sine 1050/700 fade q 0.003 0.04 0.035
sox -n -r 44100 -c 1 thunk.wav synth 0.16 sine 260/150 fade q 0.004 0.16 0.14 pad 0.02
sox -m -v 0.6 click.wav -v 0.9 thunk.wav "$out" lowpass 3000 highpass 90 pad 0 0.02 fade q 0.004 0.2 0.05 fade h 0 -0 0.04
