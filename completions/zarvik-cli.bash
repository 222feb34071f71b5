# bash completion for zarvik-cli: its options, and the save-game suffixes of the game directory.

# The suffixes of SAVES/DKSAVE*.SAV, any case, in the directory that the -C options lead to.
_zarvik_cli_suffixes() {
    local dir=. i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
        -C | --directory) word=${COMP_WORDS[i + 1]} ;;
        --directory=*) word=${word#--directory=} ;;
        -C?*) word=${word#-C} ;;
        *) continue ;;
        esac
        word=${word/#\~/$HOME}
        [[ $word == /* ]] && dir=$word || dir=$dir/$word
    done
    local saves name
    saves=$(compgen -G "$dir/[Ss][Aa][Vv][Ee][Ss]") || return
    for name in "$saves"/[Dd][Kk][Ss][Aa][Vv][Ee]?.[Ss][Aa][Vv] \
        "$saves"/[Dd][Kk][Ss][Aa][Vv][Ee]??.[Ss][Aa][Vv]; do
        [[ -f $name && ! -L $name ]] || continue
        name=${name##*/}
        name=${name:6}
        printf '%s\n' "${name%.*}"
    done
}

_zarvik_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $cur == -* && $prev != -C && $prev != --directory ]]; then
        COMPREPLY=($(compgen -W '--list --sort --dry-run --raw --json -C --directory= --help -h --version -V --' \
            -- "$cur"))
        [[ ${COMPREPLY[0]-} == *= ]] && compopt -o nospace 2>/dev/null
        return
    fi
    local IFS=$'\n' # a directory or a suffix may hold blanks
    if [[ $prev == -C || $prev == --directory ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -d -- "$cur"))
    else
        COMPREPLY=($(compgen -W "$(_zarvik_cli_suffixes)" -- "$cur"))
    fi
}

complete -F _zarvik_cli zarvik-cli
