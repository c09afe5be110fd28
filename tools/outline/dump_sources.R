# Dumps Natural Earth 1:50m coastlines (rnaturalearthdata, public domain) and
# the lakes of the maps package as polylines in degrees.
args <- commandArgs(trailingOnly = TRUE)
out <- args[1]
suppressMessages(library(sp))
data(coastline50, package = "rnaturalearthdata")
con <- file(file.path(out, "coast50.txt"), "w")
for (i in seq_along(coastline50@lines)) {
  for (l in coastline50@lines[[i]]@Lines) {
    cc <- l@coords
    writeLines(sprintf("L %d", nrow(cc)), con)
    writeLines(sprintf("%.6f %.6f", cc[, 1], cc[, 2]), con)
  }
}
close(con)
lakes <- maps::map("lakes", plot = FALSE)
con <- file(file.path(out, "lakes.txt"), "w")
brk <- c(0, which(is.na(lakes$x)), length(lakes$x) + 1)
for (j in seq_len(length(brk) - 1)) {
  idx <- (brk[j] + 1):(brk[j + 1] - 1)
  if (length(idx) < 2) next
  writeLines(sprintf("L %d", length(idx)), con)
  writeLines(sprintf("%.6f %.6f", lakes$x[idx], lakes$y[idx]), con)
}
close(con)
