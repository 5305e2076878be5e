# The public header documents its API in plain // comments at the start of a line; Doxygen reads
# them as its /// comments.
s#^([[:space:]]*)//( |$)#\1///\2#
