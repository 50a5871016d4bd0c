# Sorts each run of declarations that opens a binding qmlcachegen compiled
# ("Q_UNUSED(argumentsPtr)", then "<type> rN_M;" lines). Everything else passes as it is.
function flush(   i, j, t) {
  for (i = 2; i <= n; i++) {
    t = d[i]
    for (j = i - 1; j >= 1 && d[j] > t; j--) d[j + 1] = d[j]
    d[j + 1] = t
  }
  for (i = 1; i <= n; i++) print d[i]
  n = 0
}
opening && /^[A-Za-z_][A-Za-z0-9_:<>]* \*?r[0-9]+_[0-9]+;$/ { d[++n] = $0; next }
{
  if (n) flush()
  opening = ($0 == "Q_UNUSED(argumentsPtr)")
  print
}
END { if (n) flush() }
