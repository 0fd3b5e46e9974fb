# swept_noise OUT LEN HOP GRAIN CENTRE: pink noise seen through a band whose centre moves over time.
# sox has no sweeping filter, so the noise is cut into short overlapping grains, each filtered at
# its own centre and laid back in place; the half-sine windows at half overlap add up to an even
# level. CENTRE is an awk expression for the centre in Hz of `t`, 0 at the start and 1 at the end.
swept_noise() {
  local out=$1 len=$2 hop=$3 grain=$4 centre_of=$5
  sox -n -r 44100 -c 1 swept_source.wav synth "$len" pinknoise
  local grains=() n i start centre
  n=$(awk -v l="$len" -v h="$hop" 'BEGIN { print int(l / h) }')
  for i in $(seq 0 $((n - 1))); do
    read -r start centre <<<"$(awk -v i="$i" -v n="$n" -v h="$hop" -v g="$grain" "BEGIN {
      t = i / (n - 1); s = i * h - g / 2; if (s < 0) s = 0
      f = $centre_of
      printf \"%.4f %.0f\\n\", s, f }")"
    sox swept_source.wav "g$i.wav" trim "$start" "$grain" bandpass "$centre" 0.9o fade h "$hop" "$grain" "$hop" pad "$start"
    grains+=(-v 0.5 "g$i.wav")
  done
  sox -m "${grains[@]}" "$out"
}
