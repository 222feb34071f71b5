# The Win32 backend finds the program's images among its own resources: windres compiles the
# script into every program that links the target.
set(image_collection)

function(zarvik_embed_images target)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${images};${zarvik_script_files}")
  target_sources(${target} INTERFACE ${script})
endfunction()
