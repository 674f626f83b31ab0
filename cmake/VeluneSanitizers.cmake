# float-cast-overflow is not part of "undefined": a NaN or huge saved time
# turned into an int is exactly the damage a broken save brings, so the
# sanitizer build checks it too.
if(VELUNE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The fuzz preset: every object instrumented for libFuzzer's coverage; only
# the fuzz targets link its main.
if(VELUNE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
