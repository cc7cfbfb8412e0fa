// The program is the shared object's main; this file holds nothing.
